// Turns, days and the arrival order; faces leaving and arriving; bankruptcy
// and the ending's set-up.
#include "sim/Turns.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gfx/Faces.h"
#include "tests/support/TestGame.h"

namespace mof {
namespace {

using Order = std::array<Byte, 6>;
// The second line that the ending's steps 0 to 12 carry; steps 13 to 15 have an empty one.
const std::string kMarker = "     \u3000\u3000\u3000\u25bc";

// Gives each test a fresh game standing in the office on day one, with a random source that
// returns 0. Tests set the state directly, call a step such as NextJ, then compare the state, the
// shown message, the sound log, the elapsed ticks and the pixels of the screen.
class Turns : public ::testing::Test {
 protected:
  void SetUp() override {
    t.g.rng.pin(0.0);  // every draw 0
    t.toOffice();
  }
  GameState& st() { return t.g.st; }
  const Surface& screen() const { return t.g.Display[0].px; }
  // Looks for an exact line among the sounds logged since from, a log size the test noted before
  // acting.
  bool soundLogged(size_t from, const std::string& line) const {
    auto s = t.soundsSince(from);
    return std::find(s.begin(), s.end(), line) != s.end();
  }
  // Place (x, 320) of the screen shows face e.
  bool showsFace(int x, int e) const {
    const Surface& face = t.g.pic.FaceP[e];
    // Compares rows 40 to 95 of the face, which are screen rows 360 to 415; a difference higher up
    // goes unnoticed.
    for (int y = 40; y < 96; ++y)
      for (int dx = 0; dx < 96; ++dx)
        if (screen().pixel(x + dx, 320 + y) != face.pixel(dx, y)) return false;
    return true;
  }
  bool showsBackground(int x) const {
    // Display[2] holds the scene without faces, so a place that equals it over the full 96 by 96
    // pixels is empty.
    const Surface& base = t.g.Display[2].px;
    for (int y = 320; y < 416; ++y)
      for (int dx = 0; dx < 96; ++dx)
        if (screen().pixel(x + dx, y) != base.pixel(x + dx, y)) return false;
    return true;
  }
  // The last turn of the day before `day`, with the given funds.
  void endDayBefore(int day, Long funds) {
    st().Day = Integer(day - 1);
    // Turns count from 0 to 5, so NextJ finds the day finished and begins the next one.
    st().JTurn = 5;
    st().Funds = funds;
    NextJ(t.g);
  }
  test::TestGame t;
};

TEST_F(Turns, DayOneOrderPutsEmployeeFourFirst) {
  // With every draw 0 the shuffle gives (1,5,0,2,3,4); employee 0 (BonusJ)
  // comes to the front, then changes places with employee 4.
  EXPECT_EQ(st().JOrder, (Order{4, 5, 1, 2, 3, 0}));
  EXPECT_EQ(st().Multiplier, 2);
}

TEST_F(Turns, SwapExchangesThePlacesNamedByItsArguments) {
  // The arguments are the values 2 and 0, used as places: place 2 holds 1 and place 0 holds 2, and
  // these change over. Exchanging the first two entries themselves would give 0, 2, 1 instead.
  st().JOrder = {2, 0, 1, 3, 4, 5};
  Swap(t.g, st().JOrder[0], st().JOrder[1]);
  EXPECT_EQ(st().JOrder, (Order{1, 0, 2, 3, 4, 5}));
}

TEST_F(Turns, BonusReceiverFirstOnTheDayAfterPayday) {
  st().BonusJ = 3;
  endDayBefore(11, 100);
  // Starts from the shuffle 1, 5, 0, 2, 3, 4: employee 3 changes places with employee 1 at the
  // front. Day 12 shows the bare shuffle again.
  EXPECT_EQ(st().JOrder, (Order{3, 5, 0, 2, 1, 4}));
  endDayBefore(12, 100);
  EXPECT_EQ(st().JOrder, (Order{1, 5, 0, 2, 3, 4}));
}

TEST_F(Turns, NewDayRevealsFacesFromTheLastArrival) {
  const size_t from = t.sounds.size();
  const uint32_t start = t.pf.ticks();
  // Marked as used beforehand, so that the zeros checked below prove a reset.
  st().CardUsed = {1, 1, 1, 1, 1, 1};
  endDayBefore(3, 100);
  std::vector<std::string> se;
  for (const auto& s : t.soundsSince(from))
    if (s == "se 7" || s == "se 11") se.push_back(s);
  EXPECT_EQ(se, (std::vector<std::string>{"se 7", "se 7", "se 7", "se 7", "se 7", "se 11"}));
  // The sinking face (6 waits of 30 ms) and six faces of seven 30 ms steps.
  EXPECT_EQ(t.pf.ticks() - start, 6u * 31 + 6 * 7 * 31);
  EXPECT_EQ(st().Day, 3);
  EXPECT_EQ(st().JTurn, 0);
  EXPECT_EQ(st().Multiplier, 2);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(st().CardUsed[i], 0) << i;
  EXPECT_TRUE(showsFace(64, st().JOrder[0]));
  // The waiting places stand 96 pixels apart, from 224 for q = 1 to 608 for q = 5; the employee
  // whose turn it is stands apart at 64.
  for (int q = 1; q < 6; ++q) EXPECT_TRUE(showsFace(96 * q + 128, st().JOrder[q])) << q;
  EXPECT_EQ(t.g.shownMessage, st().JMes[st().JOrder[0]][1]);
}

TEST_F(Turns, NextEmployeeGreets) {
  const int next = st().JOrder[1];
  const uint32_t start = t.pf.ticks();
  NextJ(t.g);
  // Adds up to 186 + 126 = 312 ticks, each step of the slide counting 21.
  EXPECT_EQ(t.pf.ticks() - start, 6u * 31 + 6 * 21);  // sinking, then sliding
  EXPECT_EQ(st().JTurn, 1);
  EXPECT_EQ(st().Multiplier, 1);
  EXPECT_EQ(t.g.shownMessage, st().JMes[next][0]);
}

TEST_F(Turns, PaydayLineAfterEveryArrival) {
  endDayBefore(10, 0);
  EXPECT_EQ(st().Mode, ModePlaying);  // funds of 0 pass
  EXPECT_EQ(t.g.shownMessage, st().JMes[st().JOrder[0]][12]);
  for (int turn = 1; turn < 6; ++turn) {
    NextJ(t.g);
    EXPECT_EQ(t.g.shownMessage, st().JMes[st().JOrder[turn]][12]) << turn;
  }
}

TEST_F(Turns, NegativeFundsAtThePaydayCheckEndTheGame) {
  const size_t from = t.sounds.size();
  endDayBefore(10, -1);
  EXPECT_EQ(st().Mode, ModeGameOver);
  const int first = st().JOrder[0];
  // Just the first line comes from the employee's script; the second is replaced by the prompt.
  EXPECT_EQ(t.g.shownMessage[0], st().JMes[first][14][0]);
  EXPECT_EQ(t.g.shownMessage[1], "【GAME OVER】push any key.");
  EXPECT_TRUE(soundLogged(from, "mci stop bgm"));
  EXPECT_TRUE(soundLogged(from, "mci close bgm"));
}

TEST_F(Turns, NegativeFundsOnOtherDaysDoNothing) {
  for (int day : {9, 11, 41}) {
    const size_t from = t.sounds.size();
    endDayBefore(day, -1);
    EXPECT_EQ(st().Mode, ModePlaying) << day;
    EXPECT_FALSE(soundLogged(from, "mci close bgm")) << day;
  }
}

TEST_F(Turns, DayFortySixBringsThePresidentAndTheEnding) {
  const size_t from = t.sounds.size();
  st().Score = 29999;
  // Funds far below zero show that this day leads to the ending whatever the money.
  endDayBefore(46, -5000);
  EXPECT_EQ(st().JOrder, (Order{6, 3, 0, 2, 4, 1}));
  EXPECT_EQ(st().Mode, ModeEnding);
  // Step 0 is already on the screen, so the counter stands at the one to show next.
  EXPECT_EQ(st().EndStep, 1);
  EXPECT_EQ(t.g.shownMessage[0], "おっす！ただいま！");
  EXPECT_EQ(t.g.shownMessage[1], kMarker);
  EXPECT_TRUE(soundLogged(from, "mci close bgm"));
  EXPECT_TRUE(showsFace(64, kPresident));
}

TEST_F(Turns, EndingScriptDependsOnTheScore) {
  struct Case {
    Long score;
    const char *line4, *line9;
  };
  // The scores lie on either side of the limit: 30000 itself already gets the second script. Both
  // run in the same game, so the second call must also replace the lines of the first.
  const Case cases[] = {{29999, "…うん！\u3000よくやってくれたね", "ボクも働こっかな！"},
                        {30000, "…あれ？", "また休暇とりま～す！"}};
  for (const Case& c : cases) {
    st().Score = c.score;
    GameEnd(t.g);
    const auto& script = st().JMes[kPresident];
    EXPECT_EQ(script[4][0], c.line4) << c.score;
    EXPECT_EQ(script[9][0], c.line9) << c.score;
    EXPECT_EQ(script[3][0], "…ほうほう、なるほど…");
    EXPECT_EQ(script[10][0], "…２００１．１/３１");
    EXPECT_EQ(script[12][0], "Thank you for your playing!");
    EXPECT_EQ(script[14][0], "☆☆\u3000おしまい\u3000☆☆");
    for (int s = 0; s <= 12; ++s) EXPECT_EQ(script[s][1], kMarker) << s;
    for (int s = 13; s <= 15; ++s) EXPECT_EQ(script[s][1], "") << s;
    EXPECT_EQ(script[15][0], "");
  }
}

TEST_F(Turns, ExitSinksTheFaceAndEmptiesThePlace) {
  const uint32_t start = t.pf.ticks();
  Jsizumu(t.g);
  EXPECT_EQ(t.pf.ticks() - start, 6u * 31);
  EXPECT_TRUE(showsBackground(64));
  // The next face still waits at 224: sinking does not move the row, which is left to Jnagare.
  EXPECT_TRUE(showsFace(224, st().JOrder[1]));
}

TEST_F(Turns, EntranceSlidesTheRowLeft) {
  // Repeats by hand what a change of turn needs: the place at 64 is emptied, then JTurn moves on,
  // and the slide brings in the employee at that turn.
  Jsizumu(t.g);
  st().JTurn = 1;
  const uint32_t start = t.pf.ticks();
  Jnagare(t.g);
  EXPECT_EQ(t.pf.ticks() - start, 6u * 21);
  EXPECT_TRUE(showsFace(64, st().JOrder[1]));
  // With JTurn at 1, the places from 224 to 512 show entries 2 to 5 of the order, and the last
  // place, at 608, falls empty.
  for (int d = 1; d <= 4; ++d) EXPECT_TRUE(showsFace(96 * d + 128, st().JOrder[1 + d])) << d;
  EXPECT_TRUE(showsBackground(608));
}

TEST_F(Turns, LastEmployeeOfTheDayStandsAlone) {
  for (int turn = 1; turn <= 5; ++turn) NextJ(t.g);
  EXPECT_EQ(st().JTurn, 5);
  EXPECT_TRUE(showsFace(64, st().JOrder[5]));
  // Nobody is left to wait, so all five places from 224 to 608 show the background.
  for (int d = 1; d <= 5; ++d) EXPECT_TRUE(showsBackground(96 * d + 128)) << d;
}

}  // namespace
}  // namespace mof
