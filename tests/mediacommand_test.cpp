// Reading the music commands, the music device behind them, and the checks
// that keep broken music files and soundfonts away from the mixer.
#include "platform/MediaCommand.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/MusicDevice.h"
#include "platform/sdl/SoundFileCheck.h"

namespace mof {
namespace {

using Verb = MediaCommand::Verb;

// One command line and the parts it must be read into; path stays empty for the commands other
// than open.
struct Readable {
  std::string text;
  Verb verb;
  std::string alias, path;
};

// Inside a quoted path a doubled quote stands for one quote character, so the six quotes in a row
// are an outer pair around a path of two quotes. Text that looks like the end of the command, such
// as alias bgm, remains part of the path as long as the quotes around it are doubled. Extra blanks
// between words do not matter.
TEST(MediaCommandText, ReadsTheSixCommands) {
  const std::vector<Readable> cases = {
      {"open \"/home/a b/mofu/bg/bg1.mid\" alias bgm", Verb::Open, "bgm", "/home/a b/mofu/bg/bg1.mid"},
      {"open /games/mofu/bg/bg1.mid alias bgm", Verb::Open, "bgm", "/games/mofu/bg/bg1.mid"},
      {"open \"/bg/bg1.mid\" alias bgm", Verb::Open, "bgm", "/bg/bg1.mid"},
      {"open \"/x\"\" alias bgm \"\"/bg1.mid\" alias bgm", Verb::Open, "bgm", "/x\" alias bgm \"/bg1.mid"},
      {"open \"\"\"\"\"\" alias bgm", Verb::Open, "bgm", "\"\""},
      {"play bgm", Verb::Play, "bgm", ""},
      {"stop bgm", Verb::Stop, "bgm", ""},
      {"seek bgm to start", Verb::SeekToStart, "bgm", ""},
      {"close bgm", Verb::Close, "bgm", ""},
      {"status bgm mode", Verb::StatusMode, "bgm", ""},
      {"  play   bgm ", Verb::Play, "bgm", ""},
  };
  for (const auto& c : cases) {
    auto cmd = parseMediaCommand(c.text);
    ASSERT_TRUE(cmd) << c.text;
    EXPECT_EQ(cmd->verb, c.verb) << c.text;
    EXPECT_EQ(cmd->alias, c.alias) << c.text;
    EXPECT_EQ(cmd->path, c.path) << c.text;
  }
}

TEST(MediaCommandText, RefusesAnythingElseWhole) {
  const std::vector<std::string> refused = {
      "",
      "play",
      "play bgm now",
      "PLAY bgm",
      "seek bgm",
      "seek bgm to end",
      "status bgm",
      "status bgm position",
      "open alias bgm",
      "open \"\" alias bgm",
      "open bg1.mid alias",
      "open \"/a b/bg1.mid alias bgm",                    // unclosed quote
      "open /home/a b/bg/bg1.mid alias bgm",              // a blank splits the plain path
      "open \"/a\"b/bg1.mid alias bgm",                   // quote glued to a word
      "open \"/a\"\"\" b\" alias bgm",                    // an odd number of quotes inside
      "open /a\"b\" alias bgm",                           // quote inside a plain word
      "open \"/x\" alias bgm \"/bg/bg1.mid\" alias bgm",  // a folder named to split the line
      "open \"/a.mid\" alias \"bgm\"",
      "play \"bgm\"",
      "close bgm bgm",
  };
  // A refused line gives no command at all, never a partly filled one, so the device cannot act on
  // half of it.
  for (const auto& text : refused) EXPECT_FALSE(parseMediaCommand(text)) << text;
}

// Records what the device asks of the mixer; the piece "ends" on demand.
struct FakeMusic : MusicBackend {
  // Holds the calls in order, failed ones included, since load and start record themselves before
  // they answer.
  std::vector<std::string> calls;
  bool loadable = true, startable = true, ended = false;
  bool load(const std::string& path) override {
    calls.push_back("load " + path);
    return loadable;
  }
  void unload() override { calls.push_back("unload"); }
  // Starting clears ended, so a test that wants a finished piece must set the flag after playing.
  bool start() override {
    calls.push_back("start");
    ended = false;
    return startable;
  }
  void pause() override { calls.push_back("pause"); }
  void resume() override { calls.push_back("resume"); }
  void halt() override { calls.push_back("halt"); }
  // Knows nothing of pause: a held piece still counts as sounding here. The device must therefore
  // remember by itself that it was stopped.
  bool sounding() override { return !ended; }
};

struct Device : ::testing::Test {
  FakeMusic music;
  // Declared after music because it refers to it: members are destroyed in reverse order, and a
  // device that goes away with a piece open still calls unload on the backend.
  MusicDevice device{music};
  std::string status() {
    // The reply starts as junk so that an empty answer proves the device cleared it instead of
    // leaving it alone.
    std::string reply = "junk";
    device.send("status bgm mode", &reply);
    return reply;
  }
  void send(const std::string& command) { device.send(command, nullptr); }
  void openAndPlay() {
    send("open \"/g/bg/bg1.mid\" alias bgm");
    send("play bgm");
  }
};

// A play at the end of the piece reaches the backend in no way; the piece has to be rewound first.
// The rewind halts it, and the next play is then a fresh start, not a resume.
TEST_F(Device, PlaysUntilThePieceEndsThenRewindsAndPlaysAgain) {
  openAndPlay();
  EXPECT_EQ(status(), "playing");
  music.ended = true;
  EXPECT_EQ(status(), "stopped");
  send("play bgm");  // at its end the piece stays there
  EXPECT_EQ(status(), "stopped");
  send("seek bgm to start");
  send("play bgm");
  EXPECT_EQ(status(), "playing");
  EXPECT_EQ(music.calls, (std::vector<std::string>{"load /g/bg/bg1.mid", "start", "halt", "start"}));
}

// Stop maps to pause and the next play to resume, so the piece goes on from where it was and start
// is called once only.
TEST_F(Device, StopHoldsThePieceAndPlayGoesOn) {
  openAndPlay();
  send("stop bgm");
  EXPECT_EQ(status(), "stopped");
  send("play bgm");
  EXPECT_EQ(status(), "playing");
  send("play bgm");  // already playing: nothing
  EXPECT_EQ(music.calls, (std::vector<std::string>{"load /g/bg/bg1.mid", "start", "pause", "resume"}));
}

// These commands are well formed, so they pass the parser; it is the missing piece that keeps them
// from the backend.
TEST_F(Device, CommandsWithoutAnOpenPieceDoNothingAndAnswerNothing) {
  for (const char* command : {"play bgm", "stop bgm", "seek bgm to start", "close bgm"}) send(command);
  EXPECT_EQ(status(), "");
  EXPECT_TRUE(music.calls.empty());
}

TEST_F(Device, AClosedPieceIsGoneAndAnotherAliasIsNotOurs) {
  openAndPlay();
  device.send("play other", nullptr);
  std::string reply = "junk";
  device.send("status other mode", &reply);
  EXPECT_EQ(reply, "");
  send("stop bgm");
  send("close bgm");
  EXPECT_EQ(status(), "");
  EXPECT_EQ(music.calls.back(), "unload");
}

// While a piece is open a second open is ignored before anything is loaded, and the first goes on
// playing.
TEST_F(Device, OnePieceAtATime) {
  openAndPlay();
  send("open \"/g/bg/other.mid\" alias bgm");
  EXPECT_EQ(status(), "playing");
  EXPECT_EQ(std::count(music.calls.begin(), music.calls.end(), "load /g/bg/other.mid"), 0);
}

// The two failures end differently. A failed load leaves no piece open, so the status is empty and
// the next open is accepted. A failed start leaves the piece open, and the status is stopped.
TEST_F(Device, AnUnplayablePieceLeavesNothingOpen) {
  music.loadable = false;
  openAndPlay();
  EXPECT_EQ(status(), "");
  music.loadable = true;
  music.startable = false;
  openAndPlay();
  EXPECT_EQ(status(), "stopped");
}

TEST(MusicDeviceLife, RefusedCommandsAreReported) {
  FakeMusic music;
  std::vector<std::string> refused;
  MusicDevice device(music, [&](std::string_view c) { refused.emplace_back(c); });
  device.send("open \"/a\"b/bg1.mid\" alias bgm", nullptr);
  device.send("play bgm", nullptr);
  // Only the line that could not be parsed is reported. The play command was readable and merely
  // had no piece to act on, so it does not appear.
  EXPECT_EQ(refused, (std::vector<std::string>{"open \"/a\"b/bg1.mid\" alias bgm"}));
  EXPECT_TRUE(music.calls.empty());
}

TEST(MusicDeviceLife, GoingAwayClosesThePiece) {
  FakeMusic music;
  {
    MusicDevice device(music);
    device.send("open x.mid alias bgm", nullptr);
  }
  EXPECT_EQ(music.calls.back(), "unload");
}

// Builds a format 1 file with a division of 480. The announced track count is separate from the
// tracks given, so a test can make the header lie; it is written as a single byte. The explicit
// string lengths are needed because the literals contain zero bytes, which would otherwise end
// them.
std::string midiWith(std::vector<std::string> tracks, int announced) {
  std::string b = std::string("MThd\0\0\0\6\0\1\0", 11) + char(announced) + std::string("\1\xe0", 2);
  for (const auto& t : tracks) {
    b += "MTrk";
    // Chunk lengths in MIDI files have their highest byte first, the reverse of putLittle below.
    for (int i = 3; i >= 0; --i) b += char((t.size() >> (8 * i)) & 0xff);
    b += t;
  }
  return b;
}

TEST(MusicFileCheck, TellsAMidiFileFromBrokenOnes) {
  // The shortest complete track: no delay, then the end-of-track event.
  const std::string track("\0\xff\x2f\0", 4);
  const std::string good = midiWith({track, track}, 2);
  EXPECT_TRUE(looksLikeMidi(good));
  EXPECT_FALSE(looksLikeMidi(""));
  EXPECT_FALSE(looksLikeMidi("RIFF....WAVEfmt "));
  EXPECT_FALSE(looksLikeMidi(good.substr(0, good.size() - 1)));  // truncated
  EXPECT_FALSE(looksLikeMidi(good.substr(0, 14)));               // header only
  EXPECT_FALSE(looksLikeMidi(midiWith({track}, 2)));             // a track missing
  EXPECT_FALSE(looksLikeMidi(midiWith({}, 0)));
  std::string renamed = good;
  // The header takes 14 bytes and the first track 8 + 4 = 12, so the second chunk's name begins at
  // byte 26.
  renamed[26] = 'X';  // the second chunk is not a track
  EXPECT_FALSE(looksLikeMidi(renamed));
}

// Byte 9 is the low byte of the format and bytes 12 and 13 are the division. Format 0 allows one
// track only, there is no format 3, and a division of zero would leave the timing undefined. The
// number of tracks is accepted up to 64 and refused from 65.
TEST(MusicFileCheck, BoundsTheHeader) {
  const std::string track("\0\xff\x2f\0", 4);
  std::string formatZeroOfTwo = midiWith({track, track}, 2);
  formatZeroOfTwo[9] = 0;
  std::string formatThree = midiWith({track}, 1);
  formatThree[9] = 3;
  std::string noDivision = midiWith({track}, 1);
  noDivision[12] = noDivision[13] = 0;
  EXPECT_FALSE(looksLikeMidi(formatZeroOfTwo));
  EXPECT_FALSE(looksLikeMidi(formatThree));
  EXPECT_FALSE(looksLikeMidi(noDivision));
  EXPECT_TRUE(looksLikeMidi(midiWith(std::vector<std::string>(64, track), 64)));
  EXPECT_FALSE(looksLikeMidi(midiWith(std::vector<std::string>(65, track), 65)));
}

// RIFF files store numbers lowest byte first: 44100 is 0xAC44 and becomes 44 AC.
void putLittle(std::string& b, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b += char((v >> (8 * i)) & 0xff);
}

struct WavShape {
  // data counts bytes, not frames: 4410 bytes at 2 bytes a frame are 2205 frames, or 0.05 s at
  // 44100.
  uint32_t tag = 1, channels = 1, rate = 44100, bits = 16, blockAlign = 2, data = 4410;
  std::string before;  // chunks between the header and "fmt "
  bool dataFirst = false;
};

// The usual effect (mono, 16 bits, 44100 frames a second, 0.05 s), changed.
WavShape shape(const std::function<void(WavShape&)>& change) {
  WavShape w;
  change(w);
  return w;
}

// Writes the fields as given, even when they contradict each other, which the refused cases need.
// The byte rate is derived from rate and blockAlign, and the RIFF length counts everything from
// the word WAVE on.
std::string wavOf(const WavShape& w) {
  std::string fmt = "fmt ";
  putLittle(fmt, 16, 4);
  putLittle(fmt, w.tag, 2);
  putLittle(fmt, w.channels, 2);
  putLittle(fmt, w.rate, 4);
  putLittle(fmt, w.rate * w.blockAlign, 4);
  putLittle(fmt, w.blockAlign, 2);
  putLittle(fmt, w.bits, 2);
  std::string data = "data";
  putLittle(data, w.data, 4);
  data += std::string(w.data, '\x10');
  std::string body = "WAVE" + w.before + (w.dataFirst ? data + fmt : fmt + data);
  std::string b = "RIFF";
  putLittle(b, uint32_t(body.size()), 4);
  return b + body;
}

TEST(EffectFileCheck, TakesPlayableWavsOfBoundedLength) {
  std::string padded = "LIST";
  // The stated length is 3 although 4 bytes follow, because RIFF pads odd chunks to an even size.
  // A reader that forgets the pad byte would look for the format chunk one byte too early.
  putLittle(padded, 3, 4);
  padded += std::string("abc\0", 4);  // an odd length and its pad byte
  auto format = [](uint32_t tag, uint32_t channels, uint32_t rate, uint32_t bits) {
    return shape([=](WavShape& w) {
      // Gives a block size that fits the format and exactly ten frames of sound: 24-bit mono has 3
      // bytes a frame and so 30 bytes of data.
      w = {tag, channels, rate, bits, channels * bits / 8, channels * bits / 8 * 10, "", false};
    });
  };
  const std::vector<WavShape> good = {
      {},
      format(1, 2, 22050, 8),
      format(1, 1, 48000, 24),
      format(3, 2, 44100, 32),
      format(1, 8, 192000, 32),
      shape([](WavShape& w) { w.rate = 8000, w.data = 160000; }),  // ten seconds
      shape([&](WavShape& w) { w.before = padded; }),
  };
  for (const auto& w : good) EXPECT_EQ(wavProblem(wavOf(w)), std::nullopt) << w.rate << " " << w.bits;

  const std::string unplayable = "not a sound format the game plays";
  // Most cases differ from a playable sound in one point. A block of 4 bytes contradicts mono
  // 16-bit sound, which needs 2, and a single data byte is less than one frame. At 8000 frames a
  // second 160000 bytes are exactly ten seconds and still accepted, so 160002 is one frame too
  // long.
  const std::vector<std::pair<WavShape, std::string>> bad = {
      {shape([](WavShape& w) { w.rate = 1; }), unplayable},
      {shape([](WavShape& w) { w.rate = 7999; }), unplayable},
      {shape([](WavShape& w) { w.rate = 192001; }), unplayable},
      {shape([](WavShape& w) { w.channels = 0, w.blockAlign = 0; }), unplayable},
      {format(1, 9, 44100, 16), unplayable},
      {format(1, 1, 44100, 12), unplayable},
      {shape([](WavShape& w) { w.blockAlign = 4; }), unplayable},
      {format(2, 1, 44100, 16), unplayable},  // ADPCM
      {format(3, 1, 44100, 64), unplayable},
      {shape([](WavShape& w) { w.data = 0; }), "no sound in it"},
      {shape([](WavShape& w) { w.data = 1; }), "no sound in it"},
      {shape([](WavShape& w) { w.rate = 8000, w.data = 160002; }), "longer than 10 s"},
      {shape([](WavShape& w) { w.dataFirst = true; }), "its samples come before their format"},
  };
  for (const auto& [w, why] : bad) EXPECT_EQ(wavProblem(wavOf(w)), why) << w.rate << " " << w.bits;
}

TEST(EffectFileCheck, RefusesWhatIsNotAWholeWav) {
  // The cuts below follow this layout: bytes 0 to 11 are the RIFF header, 12 to 19 the name and
  // length of the format chunk, 20 to 35 its contents, and the data chunk starts at 36.
  const std::string good = wavOf({});
  const std::string midi("MThd\0\0\0\6\0\1\0\1\0\1", 14);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "not a WAV file"},
      {midi, "not a WAV file"},
      {good.substr(0, 11), "not a WAV file"},
      {good.substr(0, 16), "no sound in it"},  // no chunk at all
      {good.substr(0, 30), "cut short"},       // in the format
      {good.substr(0, 36), "no sound in it"},  // the format and nothing more
      {good.substr(0, good.size() - 1), "cut short"},
  };
  for (const auto& [bytes, why] : cases) EXPECT_EQ(wavProblem(bytes), why) << bytes.size() << " bytes";
}

TEST(MusicFileCheck, TellsASoundFont) {
  // A soundfont is a RIFF file too, so the form name in bytes 8 to 11 decides, not the first four
  // letters.
  EXPECT_TRUE(looksLikeSoundFont(std::string("RIFF\x10\0\0\0sfbkLIST", 16)));
  EXPECT_FALSE(looksLikeSoundFont(std::string("RIFF\x10\0\0\0WAVEfmt ", 16)));
  EXPECT_FALSE(looksLikeSoundFont("RIFF"));
  EXPECT_FALSE(firstSoundFont({"/nonexistent/a.sf2", "/dev/null"}));
}

TEST(SoundFileCheck, TakesOnlyOrdinaryFilesOfAReasonableSize) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "mof-sound-file-check";
  // Clears what an interrupted run may have left behind; an existing pipe would make mkfifo fail.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::string file = (dir / "se1.wav").string(), fifo = (dir / "pipe").string();
  // The unnamed stream closes at the end of this statement, so all eight bytes are in the file
  // before its size is checked.
  std::ofstream(file) << "RIFF1234";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink(file, dir / "link");
  EXPECT_TRUE(isOrdinaryFileOfAtMost(file, 8));
  // Links are followed, and the file they lead to is what counts. The limit is inclusive: 8 bytes
  // pass a limit of 8 and fail a limit of 7.
  EXPECT_TRUE(isOrdinaryFileOfAtMost((dir / "link").string(), 8));
  EXPECT_FALSE(isOrdinaryFileOfAtMost(file, 7));  // too large
  // Opening a pipe that nobody writes to would normally block, and /dev/zero never ends, so the
  // kind of file has to be settled before any reading.
  for (std::string odd : {fifo, std::string("/dev/zero"), dir.string(), (dir / "none").string()}) {
    EXPECT_FALSE(isOrdinaryFileOfAtMost(odd, 1 << 30)) << odd;
    EXPECT_FALSE(readWholeFile(odd, 1 << 30)) << odd;  // returns at once, even for the pipe
  }
  EXPECT_EQ(readWholeFile(file, 8), std::optional<std::string>("RIFF1234"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace mof
