// Start-up, the intro, the keys in every mode, the click and the ending's
// steps, on the headless platform.
#include <gtest/gtest.h>

#include "sim/Turns.h"
#include "tests/support/TestGame.h"

namespace mof::test {
namespace {

using Lines = std::vector<std::string>;

InputEvent key(int code) { return {InputEvent::Kind::Key, code}; }
InputEvent click() { return {InputEvent::Kind::Click, 0}; }

// Compares pic with the screen area whose top left corner is (x, y) and stops at the first pixel
// that differs. A picture without pixels would match anywhere.
bool sameBlock(const Surface& screen, int x, int y, const Surface& pic) {
  for (int py = 0; py < pic.height(); ++py)
    for (int px = 0; px < pic.width(); ++px)
      if (screen.pixel(x + px, y + py) != pic.pixel(px, py)) return false;
  return true;
}

TEST(Intro, FirstStageShowsTheBoardAndTheRisenLogo) {
  TestGame t;
  t.app.Form_Load();
  EXPECT_EQ(t.g.st.Mode, ModeIntro);
  // The condition ends the loop as soon as the first stage is done, before the second can draw
  // over it.
  t.loop.run(t.app, [&] { return t.g.st.IntroStep == 1; });
  const Surface& screen = t.g.Display[0].px;
  EXPECT_TRUE(sameBlock(screen, 224, 182, t.g.pic.KanbanP));
  EXPECT_TRUE(sameBlock(screen, 352, 310, t.g.pic.RogoP));
  EXPECT_EQ(screen.rgb(351, 340), kBlack);
  EXPECT_EQ(screen.rgb(352, 374), kBlack);
  // Tick at 1 ms, 200 ms, effect 2, seven steps of 30 ms.
  EXPECT_EQ(t.sounds, (Lines{"202 se 2"}));
  // Each 30 ms step takes 31 ms on the test clock, so the stage ends at 202 + 217 = 419 ms.
  EXPECT_EQ(t.pf.ticks(), 202u + 7 * 31);
  EXPECT_EQ(t.loop.interval(TimerIntro), 2000u);
}

TEST(Intro, SecondStageStartsTheTimersAndTheMusic) {
  TestGame t;
  t.toOffice();
  EXPECT_EQ(t.g.st.Mode, ModePlaying);
  EXPECT_EQ(t.loop.interval(TimerIntro), 0u);
  EXPECT_EQ(t.loop.interval(TimerHerd), 600u);
  EXPECT_EQ(t.loop.interval(TimerHoroi), 200u);
  EXPECT_EQ(t.loop.interval(TimerMusic), 3000u);
  // The music has to be opened under its alias before it can be played by that alias, so the order
  // of the last two entries matters.
  Lines tail = t.soundsSince(t.sounds.size() - 2);
  EXPECT_EQ(tail[0].rfind("mci open \"", 0), 0u) << tail[0];
  EXPECT_NE(tail[0].find("/bg/bg1.mid\" alias bgm"), std::string::npos) << tail[0];
  EXPECT_EQ(tail[1], "mci play bgm");
}

TEST(Intro, KeysBeforeTheOfficeIsCompleteDoNothing) {
  TestGame t;
  // In the office these keys would play a card, move the cursor and end the game; the checks below
  // look for a trace of each.
  for (int code : {KeyDown, KeyRight, KeyDown, KeyEsc, KeySpace}) t.pf.addStep({key(code), std::nullopt});
  t.pf.startScript(0);  // the keys are there before the first tick
  t.app.Form_Load();
  t.loop.run(t.app);  // hands out the keys, then stops: no more input
  EXPECT_TRUE(t.pf.outOfInput());
  EXPECT_EQ(t.g.st.IntroStep, 0);  // handed out before the first tick
  EXPECT_FALSE(t.pf.endRequested());
  EXPECT_EQ(t.sounds, Lines{});
  EXPECT_EQ(t.g.st.JTurn, 0);
  EXPECT_EQ(t.g.st.Cursor, 0);
  EXPECT_EQ(t.g.st.Multiplier, 0);
  for (int c = 0; c < 6; ++c) EXPECT_EQ(t.g.st.CardUsed[c], 0);
}

// Unlike Esc in the test above, a click ends the game even now. The music is stopped and closed
// although it is opened only in the second stage.
TEST(Intro, AClickDuringTheIntroEnds) {
  TestGame t;
  t.pf.addStep({click(), std::nullopt});
  t.pf.startScript(0);
  t.app.Form_Load();
  t.loop.run(t.app);
  EXPECT_TRUE(t.pf.endRequested());
  EXPECT_EQ(t.soundsSince(0), (Lines{"se stop", "mci stop bgm", "mci close bgm"}));
}

// Each test gets its own game, already in the office. The reference st is bound to a part of t, so
// t must stay declared before it.
class Playing : public ::testing::Test {
 protected:
  void SetUp() override { t.toOffice(); }
  // The sounds a key made.
  Lines press(int code) {
    size_t from = t.sounds.size();
    t.app.Display_KeyDown(code);
    return t.soundsSince(from);
  }
  TestGame t;
  GameState& st = t.g.st;
};

TEST_F(Playing, CursorStopsAtTheEndsSilently) {
  EXPECT_EQ(press(KeyLeft), Lines{});
  EXPECT_EQ(st.Cursor, 0);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(press(KeyRight), Lines{"se 1"});
  EXPECT_EQ(st.Cursor, 5);
  // Brings the pixel count up to date first, so that the next comparison covers just the key that
  // should change nothing.
  t.pf.present();
  uint64_t presented = t.pf.presentedPixels();
  EXPECT_EQ(press(KeyRight), Lines{});
  t.pf.present();
  EXPECT_EQ(t.pf.presentedPixels(), presented);  // nothing redrawn
  EXPECT_EQ(press(KeyLeft), Lines{"se 1"});
  EXPECT_EQ(st.Cursor, 4);
}

TEST_F(Playing, MovingShowsTheEstimateOrDashesForPlayedAndSalaryCards) {
  press(KeyRight);  // slot 1: train
  EXPECT_EQ(t.g.shownEstimate, (std::array<std::string, 2>{"", "モフリカンをきたえます"}));
  // Slot 2 holds the feed card, which would show an estimate of its own; marking it as played is
  // what brings the dashes.
  st.CardUsed[2] = 1;
  press(KeyRight);
  EXPECT_EQ(t.g.shownEstimate, (std::array<std::string, 2>{"", "--------"}));
}

TEST_F(Playing, OtherKeysDoNothing) {
  for (int code : {int(KeyUp), int(KeySpace), 13, 65}) EXPECT_EQ(press(code), Lines{});
  EXPECT_EQ(st.Cursor, 0);
  EXPECT_EQ(st.JTurn, 0);
  EXPECT_FALSE(t.pf.endRequested());
}

TEST_F(Playing, DownPlaysTheCardOnceAndPassesTheTurn) {
  st.Cursor = 5;  // the plan card: no stamina, no sound of its own
  Lines sounds = press(KeyDown);
  EXPECT_EQ(sounds.front(), "se 2");
  EXPECT_EQ(st.CardUsed[5], 1);
  EXPECT_EQ(st.JTurn, 1);
  EXPECT_EQ(st.Multiplier, 1);
  // The hint names employee 4, who had the turn when the card was played, not the one whose turn
  // it is now.
  EXPECT_EQ(st.PlanHint, std::optional<Byte>(4));
  EXPECT_EQ(press(KeyDown), Lines{});  // already played
  EXPECT_EQ(st.JTurn, 1);
}

TEST_F(Playing, AnExhaustedEmployeeSaysSo) {
  st.Cursor = 5;
  st.HP[st.actor()] = 0;
  Lines sounds = press(KeyDown);
  // The worn-out sound comes first, where a card played normally starts with effect 2.
  EXPECT_EQ(sounds.front(), "se 6");
  EXPECT_EQ(st.JTurn, 1);  // the turn passes all the same
}

TEST_F(Playing, EscStopsEverythingAndEnds) {
  EXPECT_EQ(press(KeyEsc), (Lines{"se stop", "mci stop bgm", "mci close bgm"}));
  EXPECT_TRUE(t.pf.endRequested());
}

TEST_F(Playing, GameOverEndsOnAnyKey) {
  st.Mode = ModeGameOver;
  // Only the effects are stopped here; Esc during play also stops and closes the music.
  EXPECT_EQ(press(KeyUp), (Lines{"se stop"}));
  EXPECT_TRUE(t.pf.endRequested());
}

TEST_F(Playing, EndingStepsThroughFourteenLinesWithTheLogo) {
  // Setting the day by hand and calling the two steps directly reaches the ending without playing
  // 45 days.
  st.Day = 46;
  NewFace(t.g);
  GameEnd(t.g);
  ASSERT_EQ(st.Mode, ModeEnding);
  ASSERT_EQ(st.EndStep, 1);
  for (int code : {KeyLeft, KeyRight, KeyEsc, KeyUp}) EXPECT_EQ(press(code), Lines{});
  // The ending takes its text from the president's first lines, with the step number as the
  // situation index.
  for (int n = 1; n <= 9; ++n) {
    EXPECT_EQ(press(KeyDown), Lines{"se 1"});
    EXPECT_EQ(t.g.shownMessage[0], st.JMes[kPresident][n][0]);
  }
  uint32_t before = t.pf.ticks();
  EXPECT_EQ(press(KeyDown), (Lines{"se 1", "se 1"}));  // the logo rises first
  // The logo rises in 25 steps, each a 50 ms wait that takes 51 ms on the test clock, 1275 ms in
  // all.
  EXPECT_EQ(t.pf.ticks() - before, 25u * 51);
  EXPECT_TRUE(sameBlock(t.g.Display[0].px, 80, 336, t.g.pic.RogoP));
  EXPECT_EQ(t.g.Display[0].px.rgb(64, 320), kBlack);
  EXPECT_EQ(t.g.shownMessage[0], "…２００１．１/３１");
  for (int n = 11; n <= 13; ++n) press(KeyDown);
  EXPECT_FALSE(t.pf.endRequested());
  before = t.pf.ticks();
  EXPECT_EQ(press(KeyDown), (Lines{"se 1", "se stop"}));
  EXPECT_EQ(t.pf.ticks() - before, 1001u);
  // EndStep began at 1 and each of the fourteen Down presses added one; the last also waited a
  // second before ending.
  EXPECT_EQ(st.EndStep, 15);
  EXPECT_TRUE(t.pf.endRequested());
}

}  // namespace
}  // namespace mof::test
