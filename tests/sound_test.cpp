// What the game asks of the sound devices: the effect paths, the six music
// commands, the music check, and the sound of a whole game from start-up to
// quitting.
#include "sound/Sound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestGame.h"

namespace mof::test {
namespace {

using Lines = std::vector<std::string>;

// A platform that only hears: every effect path and music command, and a
// music device that answers the status request with `reply`.
struct Ears : Platform, EffectPlayer, MediaCommands {
  // Effects and music share one log, so a test also sees the order between the two devices.
  Lines heard;
  std::string reply;
  void play(const std::string& path) override { heard.push_back("se [" + path + "]"); }
  // The caller passes null when it wants no answer; the command is logged either way.
  void send(std::string_view command, std::string* r) override {
    heard.push_back("mci " + std::string(command));
    if (r) *r = reply;
  }
  uint32_t ticks() override { return 0; }
  void waitPast(uint32_t, uint32_t) override {}
  std::optional<InputEvent> nextInput(std::optional<uint32_t>) override { return std::nullopt; }
  void present() override {}
  void attachScreen(Surface&) override {}
  // The object is its own effect player and music device, so both write to the same log and
  // nothing else has to be kept alive.
  EffectPlayer& effects() override { return *this; }
  MediaCommands& media() override { return *this; }
  std::string programFolder() override { return "/"; }
};

TEST(SoundRequests, EffectsAreNamedFilesInTheEffectFolder) {
  Ears ears;
  const std::string folder = "/opt/mofu rican/";
  Play(ears, folder, 1);
  Play(ears, folder, 7);
  Play(ears, folder, 13);
  Play(ears, "/", 12);  // the program in the root folder: no doubled separator
  // Stopping the effects reaches the player as a play with an empty path, logged as "se []".
  StopAllEffects(ears);
  EXPECT_EQ(ears.heard, (Lines{"se [/opt/mofu rican/se/se1]", "se [/opt/mofu rican/se/se7]",
                               "se [/opt/mofu rican/se/se13]", "se [/se/se12]", "se []"}));
}

TEST(SoundRequests, NumbersOutsideTheTablesAskForNothing) {
  Ears ears;
  for (int n : {-1, 16, 1000}) Play(ears, "/g/", n);
  for (int n : {-1, 11}) OpenM(ears, "/g/", n);
  // PlayM knows 0, 1 and 2; any other number must return before a command is sent, as the empty
  // log shows.
  for (int n : {-1, 3, 4, 255}) PlayM(ears, n);
  EXPECT_TRUE(ears.heard.empty());
}

// Five of the six are sent here: PlayM turns 0, 1 and 2 into play, stop and seek. The sixth,
// status, belongs to Mjyoutai and is tested next. The folder has a space in it, so the path must
// go out in quotes.
TEST(SoundRequests, TheSixMusicCommands) {
  Ears ears;
  OpenM(ears, "/home/pres ident/mofu/", 1);
  PlayM(ears, 0);
  PlayM(ears, 1);
  PlayM(ears, 2);
  CloseM(ears);
  EXPECT_EQ(ears.heard, (Lines{"mci open \"/home/pres ident/mofu/bg/bg1.mid\" alias bgm", "mci play bgm",
                               "mci stop bgm", "mci seek bgm to start", "mci close bgm"}));
}

// The reply is compared exactly: "Stopped" with a capital or "stopped " with a trailing blank
// leaves the music alone. A restart seeks first, since a piece that has ended would otherwise play
// on from its end.
TEST(SoundRequests, TheMusicCheckRestartsOnlyAStoppedPiece) {
  struct Case {
    std::string reply;
    Lines heard;
  };
  const Lines asked = {"mci status bgm mode"};
  const Lines restarted = {"mci status bgm mode", "mci seek bgm to start", "mci play bgm"};
  const std::vector<Case> cases = {
      {"stopped", restarted}, {"playing", asked},  {"", asked},
      {"Stopped", asked},     {"stopped ", asked}, {"paused", asked},
  };
  for (const auto& c : cases) {
    // A fresh log for each case, so that the requests of one reply don't count for the next.
    Ears ears;
    ears.reply = c.reply;
    Mjyoutai(ears);
    EXPECT_EQ(ears.heard, c.heard) << "reply \"" << c.reply << "\"";
  }
}

TEST(GameSound, IntroThenOfficeThenMusic) {
  TestGame t;
  t.toOffice();
  // Index 0 takes in the whole intro, because toOffice calls Form_Load itself. The music is opened
  // and played after the last effect.
  EXPECT_EQ(t.soundsSince(0),
            (Lines{"se 2", "se 7", "se 7", "se 7", "se 7", "se 7", "se 11",
                   "mci open \"" + t.g.st.AppPath + "bg/bg1.mid\" alias bgm", "mci play bgm"}));
}

TEST(GameSound, TheMusicStartsAgainAtTheFirstCheckAfterItEnded) {
  TestGame t;
  // Set before the office opens the music. With 4000 ms the piece is still playing at the check
  // before 3100 ms and over by the one before 6100 ms.
  t.pf.setMusicLength(4000);
  t.toOffice();
  const uint32_t office = t.pf.ticks();
  // Counting from here leaves the intro and the first open and play out of the comparison.
  const size_t start = t.sounds.size();
  t.loop.run(t.app, [&] { return t.pf.ticks() - office > 3100; });
  EXPECT_EQ(t.soundsSince(start), (Lines{"mci status bgm mode"}));  // still playing
  t.loop.run(t.app, [&] { return t.pf.ticks() - office > 6100; });
  // The log is still read from the same start, so the first check's status line appears again
  // before the second check and its restart.
  EXPECT_EQ(t.soundsSince(start),
            (Lines{"mci status bgm mode", "mci status bgm mode", "mci seek bgm to start", "mci play bgm"}));
}

// The virtual music is the same device as the real one: a stop holds the
// piece and a play goes on from there, to the same end.
TEST(GameSound, VirtualMusicStopHoldsThePieceLikeTheRealDevice) {
  HeadlessPlatform pf;
  pf.setMusicLength(1000);
  std::string reply;
  // Each call asks the device anew and overwrites the shared reply.
  auto status = [&] {
    pf.media().send("status bgm mode", &reply);
    return reply;
  };
  pf.media().send("open \"/bg/bg1.mid\" alias bgm", nullptr);
  pf.media().send("play bgm", nullptr);
  // waitPast ends one millisecond after the given span, so 599 plays 600 ms of the 1000.
  pf.waitPast(pf.ticks(), 599);
  pf.media().send("stop bgm", nullptr);
  EXPECT_EQ(status(), "stopped");
  // These 5001 ms pass while the piece is held and must not count as played, or the status after
  // the next play would be "stopped".
  pf.waitPast(pf.ticks(), 5000);
  pf.media().send("play bgm", nullptr);
  EXPECT_EQ(status(), "playing");
  pf.waitPast(pf.ticks(), 398);  // 600 + 399 ms played
  EXPECT_EQ(status(), "playing");
  // A wait of 0 still lasts 1 ms: 999 ms played becomes 1000, the full length.
  pf.waitPast(pf.ticks(), 0);
  EXPECT_EQ(status(), "stopped");
}

// Without an open piece the status is not "stopped", so neither check sends a seek or a play. The
// play between them is sent, but starts nothing that a later check could find ended.
TEST(GameSound, MusicCommandsBeforeTheMusicIsOpenDoNothing) {
  TestGame t;
  Mjyoutai(t.pf);
  PlayM(t.pf, 0);
  Mjyoutai(t.pf);
  EXPECT_EQ(t.soundsSince(0), (Lines{"mci status bgm mode", "mci play bgm", "mci status bgm mode"}));
}

TEST(GameSound, QuittingSilencesEverything) {
  TestGame t;
  t.toOffice();
  const size_t start = t.sounds.size();
  t.pf.addStep({InputEvent{InputEvent::Kind::Key, KeyEsc}, std::nullopt});
  t.pf.startScript(100);
  t.loop.run(t.app);
  EXPECT_TRUE(t.pf.endRequested());
  EXPECT_EQ(t.soundsSince(start), (Lines{"se stop", "mci stop bgm", "mci close bgm"}));
}

// The click is scripted before Form_Load, so it is handled before the intro's first effect: no "se
// 2" in the log. Quitting sends the same three requests as from the office, although no music was
// opened.
TEST(GameSound, AClickBeforeTheIntroQuitsWithoutAnyMusic) {
  TestGame t;
  t.pf.addStep({InputEvent{InputEvent::Kind::Click, 0}, std::nullopt});
  t.pf.startScript(0);
  t.app.Form_Load();
  t.loop.run(t.app);
  EXPECT_TRUE(t.pf.endRequested());
  EXPECT_EQ(t.soundsSince(0), (Lines{"se stop", "mci stop bgm", "mci close bgm"}));
}

}  // namespace
}  // namespace mof::test
