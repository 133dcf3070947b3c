// The real sound player on SDL2_mixer, heard through SDL's disk driver: the
// mixed output is written to a file that the tests read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/comforts/DesktopPlatform.h"
#include "platform/posix/ProgramFolder.h"
#include "platform/sdl/MidiRender.h"
#include "platform/sdl/SdlAudio.h"
#include "sound/Sound.h"
#include "state/GameState.h"

namespace mof {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr int kRate = 44100;
constexpr int16_t kHigh = 8000, kLow = -8000;

// The game's built se/ and bg/ folders stand one folder above the tests.
std::string builtFolder() { return programFolderOfExecutable() + "../"; }

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

void put(std::string& b, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b += char((v >> (8 * i)) & 0xff);
}

// A mono 16-bit WAV holding one value for ms milliseconds.
std::string steadyWav(int16_t value, int ms) {
  const uint32_t frames = uint32_t(kRate) * ms / 1000, data = frames * 2;
  std::string b = "RIFF";
  put(b, 36 + data, 4);
  b += "WAVEfmt ";
  for (uint32_t v : {16u, 1u}) put(b, v, v == 16 ? 4 : 2);
  put(b, 1, 2);
  put(b, kRate, 4);
  put(b, kRate * 2, 4);
  put(b, 2, 2);
  put(b, 16, 2);
  b += "data";
  put(b, data, 4);
  for (uint32_t i = 0; i < frames; ++i) put(b, uint16_t(value), 2);
  return b;
}

// A program folder of its own, with a blank in its name; SDL writes what it
// would have played into out.raw there.
struct Sandbox {
  fs::path root;
  Sandbox() {
    std::string name = (fs::temp_directory_path() / "mof sound XXXXXX").string();
    root = mkdtemp(name.data());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (root / "out.raw").c_str(), 1);
  }
  ~Sandbox() {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  std::string folder() const { return root.string() + "/"; }
  void copyBuilt(const std::string& relative) {
    fs::create_directories((root / relative).parent_path());
    fs::copy_file(builtFolder() + relative, root / relative);
  }
  // Both channels of everything played, in order.
  std::vector<int16_t> output() const {
    std::string raw = readFile(root / "out.raw");
    std::vector<int16_t> s(raw.size() / 2);
    for (size_t i = 0; i < s.size(); ++i)
      s[i] = int16_t(uint8_t(raw[2 * i]) | (uint8_t(raw[2 * i + 1]) << 8));
    return s;
  }
};

// The sound devices of the real platform, and nothing else.
struct RealSound : Platform {
  SdlAudio audio;
  std::string folder;
  GameState st;
  RealSound(std::string programFolder) : folder(std::move(programFolder)) { st.AppPath = folder; }
  RealSound(std::string programFolder, const std::vector<std::string>& soundFonts)
      : audio(soundFonts), folder(std::move(programFolder)) {
    st.AppPath = folder;
  }
  uint32_t ticks() override { return 0; }
  void waitPast(uint32_t, uint32_t) override {}
  std::optional<InputEvent> nextInput(std::optional<uint32_t>) override { return std::nullopt; }
  void present() override {}
  void attachScreen(Surface&) override {}
  EffectPlayer& effects() override { return audio.effects(); }
  MediaCommands& media() override { return audio.media(); }
  std::string programFolder() override { return folder; }
  std::string status() {
    std::string reply = "junk";
    media().send("status bgm mode", &reply);
    return reply;
  }
};

size_t countOf(const std::vector<int16_t>& s, int16_t v) { return size_t(std::count(s.begin(), s.end(), v)); }

int loudest(const std::vector<int16_t>& s) {
  int most = 0;
  for (int16_t v : s) most = std::max(most, std::abs(int(v)));
  return most;
}

// SDL's channel conversion may drop the last few frames of a chunk.
constexpr double kConversionSlack = 16;

size_t samplesOf(int ms) { return size_t(kRate) * ms / 1000 * 2; }

// Waits until what the device has written so far passes HEARD, for at most
// ten seconds: a loaded machine writes it later, not differently.
template <class Heard>
void waitUntilHeard(const Sandbox& box, Heard heard) {
  for (int i = 0; i < 500 && !heard(box.output()); ++i) std::this_thread::sleep_for(milliseconds(20));
}

int lineCount(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

TEST(RealEffects, AnEffectIsHeard) {
  Sandbox box;
  box.copyBuilt("se/se2.wav");
  {
    RealSound pf(box.folder());
    Play(pf, pf.st.AppPath, 2);
    waitUntilHeard(box, [](const std::vector<int16_t>& out) { return loudest(out) > 4000; });
  }
  EXPECT_GT(loudest(box.output()), 4000);
}

TEST(RealEffects, EachEffectIsReadOnceAtStartUpAndKept) {
  Sandbox box;
  writeFile(box.root / "se/se1.wav", steadyWav(kHigh, 100));
  {
    RealSound pf(box.folder());
    PrepareEffects(pf, pf.st.AppPath);
    fs::remove(box.root / "se/se1.wav");
    for (int i = 0; i < 2; ++i) {
      Play(pf, pf.st.AppPath, 1);
      std::this_thread::sleep_for(milliseconds(200));
    }
  }
  EXPECT_NEAR(countOf(box.output(), kHigh), 2 * samplesOf(100), 2 * kConversionSlack);
}

TEST(RealEffects, ANewEffectCutsOffTheOldOne) {
  Sandbox box;
  writeFile(box.root / "se/se1.wav", steadyWav(kHigh, 500));
  writeFile(box.root / "se/se2.wav", steadyWav(kLow, 200));
  {
    RealSound pf(box.folder());
    Play(pf, pf.st.AppPath, 1);
    std::this_thread::sleep_for(milliseconds(20));
    Play(pf, pf.st.AppPath, 2);
    std::this_thread::sleep_for(milliseconds(700));
  }
  auto out = box.output();
  EXPECT_EQ(countOf(out, kLow), samplesOf(200));   // the second is heard whole
  EXPECT_LT(countOf(out, kHigh), samplesOf(300));  // the first stopped early
  auto firstLow = std::find(out.begin(), out.end(), kLow);
  EXPECT_EQ(std::find(firstLow, out.end(), kHigh), out.end()) << "the first came back";
}

TEST(RealEffects, ARequestWithoutANameSilences) {
  Sandbox box;
  writeFile(box.root / "se/se1.wav", steadyWav(kHigh, 500));
  {
    RealSound pf(box.folder());
    Play(pf, pf.st.AppPath, 1);
    std::this_thread::sleep_for(milliseconds(100));
    StopAllEffects(pf);
    std::this_thread::sleep_for(milliseconds(600));
  }
  auto out = box.output();
  EXPECT_GT(countOf(out, kHigh), 0u);
  EXPECT_LT(countOf(out, kHigh), samplesOf(400));
}

TEST(RealMusic, OpensFromAFolderWithABlankAndPlaysUnderAnEffect) {
  Sandbox box;
  box.copyBuilt("bg/bg1.mid");
  writeFile(box.root / "se/se1.wav", steadyWav(kHigh, 300));
  std::string during;
  {
    RealSound pf(box.folder());
    OpenM(pf, pf.st.AppPath, 1);
    PlayM(pf, 0);
    std::this_thread::sleep_for(milliseconds(1500));
    Play(pf, pf.st.AppPath, 1);
    std::this_thread::sleep_for(milliseconds(400));
    during = pf.status();
    PlayM(pf, 1);
    EXPECT_EQ(pf.status(), "stopped");
    CloseM(pf);
    EXPECT_EQ(pf.status(), "");
  }
  EXPECT_EQ(during, "playing");
  auto out = box.output();
  EXPECT_GT(loudest(out), 2000);
  // Effect and music together: the steady effect, moved about by the music.
  size_t together = 0;
  for (int16_t v : out) together += v > kHigh - 4000 && v < kHigh + 4000 && v != kHigh;
  EXPECT_GT(together, samplesOf(100));
}

// What is heard follows the volume; the game's requests are the same.
TEST(RealVolume, TheStepsScaleTheEffectsAndNothingIsHeardMuted) {
  Sandbox box;
  writeFile(box.root / "se/se1.wav", steadyWav(kHigh, 100));
  {
    RealSound pf(box.folder());
    for (int level : {10, 5, 1, 0}) {
      pf.audio.setVolume(level, 10);
      Play(pf, pf.st.AppPath, 1);
      std::this_thread::sleep_for(milliseconds(250));
    }
  }
  auto out = box.output();
  // Of 128: 128, 64, 12 and 0.
  const int16_t heard[] = {kHigh, kHigh / 2, int16_t(kHigh * 12 / 128)};
  size_t all = 0;
  for (int16_t v : heard) {
    EXPECT_NEAR(double(countOf(out, v)), double(samplesOf(100)), kConversionSlack) << v;
    all += countOf(out, v);
  }
  EXPECT_NEAR(double(out.size() - countOf(out, 0)), double(all), kConversionSlack)
      << "something else was heard";
}

// The real platform starts with the volume and the sound off of the settings.
TEST(RealVolume, ThePlatformStartsWithTheSettingsVolume) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  struct Case {
    Settings settings;
    int16_t heard;
  };
  for (Case c : {Case{{false, 5, false}, kHigh / 2}, Case{{false, 10, true}, 0}}) {
    Sandbox box;  // the disk driver starts its file anew with each device
    writeFile(box.root / "se/se1.wav", steadyWav(kHigh, 100));
    {
      DesktopPlatform pf(DesktopSetup{1, c.settings, {}, nullptr});
      pf.effects().play(box.folder() + "se/se1");
      std::this_thread::sleep_for(milliseconds(250));
    }
    auto out = box.output();
    size_t loud = c.heard ? samplesOf(100) : 0;
    EXPECT_NEAR(double(out.size() - countOf(out, 0)), double(loud), kConversionSlack) << c.heard;
    if (c.heard) {
      EXPECT_NEAR(double(countOf(out, c.heard)), double(loud), kConversionSlack);
    }
  }
  unsetenv("SDL_VIDEODRIVER");
}

TEST(RealMusic, AfterARewindItPlaysAgain) {
  Sandbox box;
  box.copyBuilt("bg/bg1.mid");
  RealSound pf(box.folder());
  OpenM(pf, pf.st.AppPath, 1);
  PlayM(pf, 0);
  PlayM(pf, 1);
  PlayM(pf, 2);
  EXPECT_EQ(pf.status(), "stopped");
  Mjyoutai(pf);
  EXPECT_EQ(pf.status(), "playing");
}

// Where s first sounds (the synthesiser's dither aside).
size_t firstSound(const std::vector<int16_t>& s, size_t from = 0) {
  return size_t(std::find_if(s.begin() + long(from), s.end(), [](int16_t v) { return std::abs(v) > 1; }) -
                s.begin());
}

// The parts of s between runs of at least 50 ms of exact silence, as
// [begin, end) pairs.
std::vector<std::pair<size_t, size_t>> soundingParts(const std::vector<int16_t>& s) {
  std::vector<std::pair<size_t, size_t>> parts;
  for (size_t i = firstSound(s); i < s.size();) {
    size_t end = i, zeros = 0;
    while (end + zeros < s.size() && zeros < samplesOf(50))
      zeros = s[end + zeros] == 0 ? zeros + 1 : (end += zeros + 1, 0);
    parts.push_back({i, end});
    i = firstSound(s, end);
  }
  return parts;
}

// Samples of heard[from, to) that differ from piece[at, ...).
size_t differences(const std::vector<int16_t>& heard, size_t from, size_t to,
                   const std::vector<int16_t>& piece, size_t at) {
  size_t n = 0;
  for (size_t i = from; i < to; ++i)
    n += at + (i - from) >= piece.size() || heard[i] != piece[at + (i - from)];
  return n;
}

// The piece is synthesised once aside and then played from memory, taking
// over from the synthesiser mid-piece. What is heard is, sample for sample,
// the synthesiser's piece: from its first note across the hand-over, on
// from where a stop left it, and from its start again after a rewind.
TEST(RealMusic, WhatIsHeardIsTheSynthesisedPieceAcrossTheHandOverAStopAndARewind) {
  Sandbox box;
  box.copyBuilt("bg/bg1.mid");
  {
    RealSound pf(box.folder());
    OpenM(pf, pf.st.AppPath, 1);
    PlayM(pf, 0);
    for (int i = 0; i < 600 && !pf.audio.musicFromMemory(); ++i) {
      EXPECT_EQ(pf.status(), "playing");
      std::this_thread::sleep_for(milliseconds(50));
    }
    ASSERT_TRUE(pf.audio.musicFromMemory());
    std::this_thread::sleep_for(milliseconds(500));
    PlayM(pf, 1);
    EXPECT_EQ(pf.status(), "stopped");
    std::this_thread::sleep_for(milliseconds(300));
    PlayM(pf, 0);
    std::this_thread::sleep_for(milliseconds(500));
    PlayM(pf, 2);
    std::this_thread::sleep_for(milliseconds(300));
    PlayM(pf, 0);
    EXPECT_EQ(pf.status(), "playing");
    std::this_thread::sleep_for(milliseconds(500));
    CloseM(pf);
  }
  std::atomic<bool> cancel = false;
  auto rendered =
      renderMidi(readFile(box.root / "bg/bg1.mid"), "/usr/share/sounds/sf2/TimGM6mb.sf2", kRate, cancel);
  ASSERT_TRUE(rendered);
  const std::vector<int16_t> piece(rendered->data.get(), rendered->data.get() + rendered->size());
  auto out = box.output();
  auto parts = soundingParts(out);
  ASSERT_EQ(parts.size(), 3u);
  auto [start, stopped] = parts[0];
  auto [resumed, rewound] = parts[1];
  size_t at = firstSound(piece), played = stopped - start;
  EXPECT_GT(played, samplesOf(1000));
  EXPECT_EQ(differences(out, start, stopped, piece, at), 0u) << "up to the stop";
  EXPECT_EQ(differences(out, resumed, rewound, piece, at + played), 0u) << "after the stop";
  EXPECT_EQ(differences(out, parts[2].first, parts[2].second, piece, at), 0u) << "after the rewind";
}

// Muted, the device rests once the piece plays from memory; the piece goes
// on meanwhile, and with the sound back it is heard from where it would be.
TEST(RealVolume, MutedMusicRestsTheDeviceAndComesBackWhereItWouldBe) {
  Sandbox box;
  box.copyBuilt("bg/bg1.mid");
  std::vector<int16_t> muted;
  double playedS = 0;
  {
    RealSound pf(box.folder());
    pf.audio.setVolume(0, 10);
    EXPECT_TRUE(pf.audio.resting()) << "nothing open, nothing to hear";
    OpenM(pf, pf.st.AppPath, 1);
    const auto started = std::chrono::steady_clock::now();
    PlayM(pf, 0);
    EXPECT_FALSE(pf.audio.resting()) << "the synthesiser plays";
    for (int i = 0; i < 600 && !pf.audio.musicFromMemory(); ++i)
      std::this_thread::sleep_for(milliseconds(50));
    ASSERT_TRUE(pf.audio.musicFromMemory());
    muted = box.output();
    EXPECT_EQ(pf.status(), "playing");
    EXPECT_TRUE(pf.audio.resting());
    std::this_thread::sleep_for(milliseconds(2000));
    EXPECT_EQ(pf.status(), "playing");
    playedS = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    pf.audio.setVolume(10, 10);
    EXPECT_FALSE(pf.audio.resting());
    std::this_thread::sleep_for(milliseconds(500));
  }
  // The synthesiser's dither stays: one step of 32768, far below hearing.
  EXPECT_LE(loudest(muted), 1);
  std::atomic<bool> cancel = false;
  auto rendered =
      renderMidi(readFile(box.root / "bg/bg1.mid"), "/usr/share/sounds/sf2/TimGM6mb.sf2", kRate, cancel);
  ASSERT_TRUE(rendered);
  const std::vector<int16_t> piece(rendered->data.get(), rendered->data.get() + rendered->size());
  auto out = box.output();  // the disk driver starts its file anew as the device wakes
  size_t from = firstSound(out);
  ASSERT_GT(out.size(), from + samplesOf(200));
  const auto heard = out.begin() + long(from);
  auto found = std::search(piece.begin(), piece.end(), heard, heard + long(samplesOf(200)));
  ASSERT_NE(found, piece.end()) << "what was heard is not the piece";
  const size_t at = size_t(found - piece.begin());
  // Sound that came back where the rest began would be two seconds early; a
  // loaded machine's synthesiser may lag behind the wall clock a little.
  const double heardAtS = double(at) / 2 / kRate;
  EXPECT_GT(heardAtS, playedS - 0.6);
  EXPECT_LT(heardAtS, playedS + 0.3);
}

// One short piano note: a piece that ends within a second.
std::string oneNoteMidi() {
  const std::string track("\x00\xc0\x00\x00\x90\x48\x64\x83\x60\x80\x48\x00\x00\xff\x2f\x00", 16);
  return std::string("MThd\0\0\0\6\0\0\0\1\1\xe0MTrk\0\0\0", 21) + char(track.size()) + track;
}

// What is synthesised ahead, and what is left to the synthesiser as it plays.
TEST(MidiRender, ShortPiecesOnlyWithAUsableSoundFont) {
  const std::string font = "/usr/share/sounds/sf2/TimGM6mb.sf2";
  // The slowest tempo, one note held for hours.
  const std::string track(
      "\x00\xff\x51\x03\xff\xff\xff\x00\x90\x3c\x64\xff\xff\xff\x7f\x80\x3c\x00\x00\xff\x2f\x00", 22);
  const std::string endless =
      std::string("MThd\0\0\0\6\0\0\0\1\0\1MTrk\0\0\0", 21) + char(track.size()) + track;
  std::atomic<bool> cancel = false;
  auto note = renderMidi(oneNoteMidi(), font, kRate, cancel);
  ASSERT_TRUE(note);
  EXPECT_GT(note->size(), samplesOf(500));
  EXPECT_LT(note->size(), samplesOf(5000));
  EXPECT_GT(loudest(std::vector<int16_t>(note->data.get(), note->data.get() + note->size())), 2000);
  EXPECT_FALSE(renderMidi(endless, font, kRate, cancel));
  EXPECT_FALSE(renderMidi(oneNoteMidi(), "/nonexistent.sf2", kRate, cancel));
  cancel = true;
  EXPECT_FALSE(renderMidi(oneNoteMidi(), font, kRate, cancel));
}

TEST(RealMusic, APieceThatEndedIsStoppedAndTheCheckStartsItAgain) {
  Sandbox box;
  writeFile(box.root / "bg/bg1.mid", oneNoteMidi());
  RealSound pf(box.folder());
  OpenM(pf, pf.st.AppPath, 1);
  PlayM(pf, 0);
  EXPECT_EQ(pf.status(), "playing");
  auto waitForEnd = [&] {
    for (int i = 0; i < 100 && pf.status() == "playing"; ++i) std::this_thread::sleep_for(milliseconds(100));
    return pf.status();
  };
  EXPECT_EQ(waitForEnd(), "stopped");
  Mjyoutai(pf);
  EXPECT_EQ(pf.status(), "playing");
  EXPECT_EQ(waitForEnd(), "stopped");
}

// Each bad surrounding: the game's requests all go through, nothing is
// heard that should not be, and stderr gets at most one line for it.
void playEverything(RealSound& pf) {
  for (int n = 1; n <= 13; ++n) Play(pf, pf.st.AppPath, n);
  OpenM(pf, pf.st.AppPath, 1);
  PlayM(pf, 0);
  Mjyoutai(pf);
  StopAllEffects(pf);
  PlayM(pf, 1);
  CloseM(pf);
}

TEST(BadSurroundings, NoSoundDeviceAtAll) {
  for (const char* driver : {"nonexistent", ""}) {
    Sandbox box;
    box.copyBuilt("se/se2.wav");
    box.copyBuilt("bg/bg1.mid");
    if (*driver) {
      setenv("SDL_AUDIODRIVER", driver, 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
    testing::internal::CaptureStderr();
    {
      RealSound pf(box.folder());
      playEverything(pf);
      OpenM(pf, pf.st.AppPath, 1);
      if (*driver) {
        EXPECT_EQ(pf.status(), "");
      }
    }
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_LE(lineCount(said), 1) << driver << ": " << said;
    if (*driver) {
      EXPECT_EQ(lineCount(said), 1) << said;
    }
  }
}

TEST(BadSurroundings, BrokenEffectFilesStaySilentAndTheGoodOnesPlay) {
  Sandbox box;
  const std::string good = steadyWav(kHigh, 100);
  writeFile(box.root / "se/se2.wav", "");                               // empty
  writeFile(box.root / "se/se3.wav", good.substr(0, 30));               // cut in the header
  writeFile(box.root / "se/se4.wav", "these are not the sounds\n");     // not a WAV
  writeFile(box.root / "se/se5.wav", good.substr(0, 44));               // header only
  writeFile(box.root / "se/se6.wav", good.substr(0, good.size() / 2));  // cut in the samples
  writeFile(box.root / "se/se7.wav", good);
  fs::create_directories(box.root / "se/se8.wav");  // a folder
  testing::internal::CaptureStderr();
  {
    RealSound pf(box.folder());
    for (int n : {1, 2, 3, 4, 5, 8, 1, 2}) Play(pf, pf.st.AppPath, n);  // se1 is missing
    Play(pf, pf.st.AppPath, 7);
    waitUntilHeard(box, [](const std::vector<int16_t>& out) {
      return countOf(out, kHigh) + kConversionSlack >= samplesOf(100);
    });
  }
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(lineCount(said), 1) << said;
  EXPECT_NE(said.find("se/se"), std::string::npos) << said;
  EXPECT_NEAR(countOf(box.output(), kHigh), samplesOf(100), kConversionSlack);
}

TEST(BadSurroundings, ACutEffectPlaysNoMoreThanItHolds) {
  Sandbox box;
  const std::string good = steadyWav(kHigh, 100);
  writeFile(box.root / "se/se6.wav", good.substr(0, good.size() / 2));
  testing::internal::CaptureStderr();
  {
    RealSound pf(box.folder());
    Play(pf, pf.st.AppPath, 6);
    std::this_thread::sleep_for(milliseconds(300));
  }
  testing::internal::GetCapturedStderr();
  EXPECT_LE(countOf(box.output(), kHigh), samplesOf(50));
}

TEST(BadSurroundings, MissingOrBrokenMusicNeverOpens) {
  const std::string piece = readFile(builtFolder() + "bg/bg1.mid");
  ASSERT_GT(piece.size(), 100u);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"missing", ""},
      {"empty", "-"},
      {"garbage", "MThd but then nothing that a sequencer could read"},
      {"truncated", piece.substr(0, piece.size() / 2)},
      {"a WAV", steadyWav(kHigh, 10)},
  };
  for (const auto& [what, bytes] : cases) {
    Sandbox box;
    if (what != "missing") writeFile(box.root / "bg/bg1.mid", bytes == "-" ? "" : bytes);
    testing::internal::CaptureStderr();
    std::string status;
    {
      RealSound pf(box.folder());
      playEverything(pf);
      OpenM(pf, pf.st.AppPath, 1);
      PlayM(pf, 0);
      status = pf.status();
    }
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, "") << what;
    EXPECT_EQ(lineCount(said), 2) << what << ": " << said;  // the missing effects, the music
    EXPECT_NE(said.find("music"), std::string::npos) << what << ": " << said;
  }
}

TEST(BadSurroundings, AFolderNameThatWouldSplitTheCommandStillOpensTheMusic) {
  Sandbox box;
  const fs::path odd = box.root / "x\" alias bgm \"";
  fs::create_directories(odd / "bg");
  fs::copy_file(builtFolder() + "bg/bg1.mid", odd / "bg/bg1.mid");
  testing::internal::CaptureStderr();
  std::string status;
  {
    RealSound pf(odd.string() + "/");
    OpenM(pf, pf.st.AppPath, 1);
    PlayM(pf, 0);
    status = pf.status();
  }
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, "playing");
  EXPECT_EQ(said, "");
}

TEST(BadSurroundings, NoSoundFontMeansNoMusicButEffects) {
  Sandbox box;
  box.copyBuilt("bg/bg1.mid");
  writeFile(box.root / "se/se1.wav", steadyWav(kHigh, 100));
  writeFile(box.root / "not a font.sf2", "RIFF\x10\0\0\0WAVE");
  testing::internal::CaptureStderr();
  std::string status;
  {
    RealSound pf(box.folder(), {"/nonexistent/TimGM6mb.sf2", (box.root / "not a font.sf2").string()});
    playEverything(pf);
    OpenM(pf, pf.st.AppPath, 1);
    status = pf.status();
    Play(pf, pf.st.AppPath, 1);
    waitUntilHeard(box, [](const std::vector<int16_t>& out) {
      return countOf(out, kHigh) + kConversionSlack >= samplesOf(100);
    });
  }
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, "");
  EXPECT_EQ(lineCount(said), 2) << said;  // the missing effects, the soundfont
  EXPECT_NE(said.find("soundfont"), std::string::npos) << said;
  // Heard whole; the same effect started by playEverything may have sounded
  // in part before it was stopped.
  const size_t high = countOf(box.output(), kHigh);
  EXPECT_GE(high + kConversionSlack, samplesOf(100));
  EXPECT_LE(high, 2 * samplesOf(100) + kConversionSlack);
}

}  // namespace
}  // namespace mof
