/*
 * Runs the selling, salary and bonus jobs and checks what each leaves in the game state, which
 * sounds it plays and how long it waits. Each test first chooses who acts and sets the state it
 * depends on, then runs the job and compares funds, score or stamina with the values before. The
 * sale cases come from a table, so a new pricing case needs only a new row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sim/Jobs.h"
#include "tests/support/JobFixture.h"

namespace mof {
namespace {

using test::JobRun;
using test::JobTest;
using test::times;
using test::waited;

// ---- Selling ----

struct SaleCase {
  const char* what;
  int employee, hp;
  std::vector<int> levels;  // in slot order, from slot 1
  std::vector<int> prices;
  int hpAfter;
};

// GoogleTest finds this by the argument's type and prints the case's name instead of its raw
// bytes.
void PrintTo(const SaleCase& c, std::ostream* os) { *os << c.what; }

class Selling : public JobTest, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(Selling, EveryArmoredCreatureGoesToMarket) {
  const SaleCase& c = GetParam();
  actAs(c.employee, 2);
  st.YoroiTraining.fill(0);
  // Creatures go into the odd slots 1, 3, 5 with empty ones between, so the sale has to step over
  // gaps. StageCount must agree with the number placed.
  for (size_t i = 0; i < c.levels.size(); ++i) st.YoroiTraining[2 * i + 1] = Byte(c.levels[i]);
  st.StageCount[StageArmoured] = Integer(c.levels.size());
  st.HP[c.employee] = Integer(c.hp);
  Long funds = st.Funds, score = st.Score;
  Long paid = 0, scored = 0;
  // Each sale scores a tenth of its own price, rounded down: 55 gives 5, 999 gives 99.
  for (int p : c.prices) paid += p, scored += p / 10;
  JobRun r = run(Uru);
  EXPECT_EQ(st.Funds - funds, paid) << c.what;
  EXPECT_EQ(st.Score - score, scored) << c.what;
  EXPECT_EQ(r.sounds, times(int(c.prices.size()), "se 13")) << c.what;
  EXPECT_EQ(r.ms, waited(int(c.prices.size()), 150)) << c.what;
  EXPECT_EQ(st.HP[c.employee], c.hpAfter) << c.what;
  // An exhausted employee sells nothing, so both creatures of that case remain; otherwise none
  // may.
  int left = c.prices.empty() ? int(c.levels.size()) : 0;
  EXPECT_EQ(st.StageCount[StageArmoured], left) << c.what;
}

// Prices stay within 50 and 999: employee 5 gets 55 for level 11, but 50 instead of 45 for level
// 9. Going to market takes 10 stamina, never below 0, even with nothing to sell.
INSTANTIATE_TEST_SUITE_P(Uru, Selling,
                         ::testing::Values(SaleCase{"the ceiling", 1, 50, {67}, {999}, 40},
                                           SaleCase{"the floor", 5, 150, {9, 11}, {50, 55}, 140},
                                           SaleCase{
                                               "three levels", 3, 120, {1, 55, 100}, {50, 550, 999}, 110},
                                           SaleCase{"a fresh one", 0, 200, {1, 100}, {50, 800}, 190},
                                           SaleCase{"three stamina", 2, 3, {10, 20}, {120, 240}, 0},
                                           SaleCase{"nothing to sell", 0, 200, {}, {}, 190},
                                           SaleCase{"exhausted", 1, 0, {50, 60}, {}, 0}));

TEST_F(JobTest, SalePriceIsShownOnABlackLabel) {
  actAs(1, 1);
  JobRun r = run(Uru);
  const Surface& screen = tg.g.Display[0].px;
  for (auto [x, y] : {std::pair{290, 222}, {318, 206}, {300, 222}})
    EXPECT_EQ(screen.rgb(x, y), kBlack) << x << "," << y;
  bool white = false;
  for (int y = 206; y <= 222; ++y) {
    // Searches the whole label, so the test does not depend on the shape of the digits.
    for (int x = 290; x <= 318; ++x) white |= screen.rgb(x, y) == st.ColWhite;
  }
  EXPECT_TRUE(white);
  for (int s = 1; s <= 199; ++s) EXPECT_EQ(st.YoroiTraining[s], 0) << s;
}

// ---- Payday ----

TEST_F(JobTest, SalaryIsTenStepsOfOneHundred) {
  actAs(0, 2);  // no doubling on pay
  st.Funds = 600;
  JobRun r = run(Kyuuryou);
  // 600 - 10 x 100: pay is taken in full even when funds fall below zero.
  EXPECT_EQ(st.Funds, -400);
  EXPECT_EQ(r.sounds, times(5, "se 3"));
  EXPECT_EQ(r.ms, waited(10, 20));
}

TEST_F(JobTest, BonusIsFifteenStepsAndMarksTheReceiver) {
  actAs(3, 1);
  st.HP[3] = 0;  // paid all the same
  Long funds = st.Funds;
  JobRun r = run(Bonus);
  EXPECT_EQ(funds - st.Funds, 1500);
  EXPECT_EQ(st.BonusJ, 3);
  // One sound for every two steps, rounded down: 15 steps give 7.
  EXPECT_EQ(r.sounds, times(7, "se 11"));
  EXPECT_EQ(r.ms, waited(15, 20));
}

}  // namespace
}  // namespace mof
