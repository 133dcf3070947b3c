/*
 * Runs the three buying jobs, for feed, eggs and horoi, on a prepared game state and checks what
 * each costs and brings. A test first picks the employee and multiplier with actAs, then
 * overwrites the fields its case needs, notes the funds and runs the job. The run hands back the
 * sounds and the milliseconds waited, so the pace of a purchase is checked along with its result.
 * Stamina is part of each check: a job that starts takes 10, not going below zero, and at zero
 * stamina nothing is bought.
 */
#include <gtest/gtest.h>

#include "sim/Jobs.h"
#include "tests/support/JobFixture.h"

namespace mof {
namespace {

using test::JobRun;
using test::JobTest;
using test::operator+;
using test::times;
using test::waited;

// ---- Buying feed ----

struct FeedCase {
  // In these rows a purchase has 20 steps times the multiplier, and each step brings ten feed for
  // each horoi. A step costs horoi times skill divided by ten: 2 * 60 / 10 = 12, so 20 steps cost
  // 240 and bring 400.
  int employee, horoi, multiplier, hp, skill;
  Long feedGained, fundsSpent;
  int steps, hpAfter;
};

class FeedPurchase : public JobTest, public ::testing::WithParamInterface<FeedCase> {};

TEST_P(FeedPurchase, BuysInStepsWithASoundOnEveryEvenOne) {
  const FeedCase& c = GetParam();
  actAs(c.employee, c.multiplier);
  st.HoroiCount = Byte(c.horoi);
  st.HP[c.employee] = Integer(c.hp);
  st.EsaSkill[c.employee] = Integer(c.skill);
  // Taken after the case is set up, so that the differences below are the job's own doing.
  Long esa = st.Esa, funds = st.Funds;
  JobRun r = run(EsaKau);
  EXPECT_EQ(st.Esa - esa, c.feedGained);
  EXPECT_EQ(funds - st.Funds, c.fundsSpent);
  EXPECT_EQ(r.sounds, times(c.steps / 2, "se 3"));
  EXPECT_EQ(r.ms, waited(c.steps, 30));
  EXPECT_EQ(st.HP[c.employee], c.hpAfter);
}

// The rounding falls on the single step, not on the sum: 2 * 33 / 10 gives 6, and 20 steps cost
// 120, where rounding at the end would give 132. The row with stamina 5 still buys in full and
// ends at 0.
INSTANTIATE_TEST_SUITE_P(EsaKau, FeedPurchase,
                         ::testing::Values(FeedCase{0, 2, 1, 200, 60, 400, 240, 20, 190},
                                           FeedCase{0, 2, 2, 200, 60, 800, 480, 40, 190},
                                           FeedCase{1, 20, 2, 50, 20, 8000, 1600, 40, 40},
                                           // the price of a step is rounded down
                                           FeedCase{3, 2, 1, 120, 33, 400, 120, 20, 110},
                                           FeedCase{2, 4, 1, 5, 30, 800, 240, 20, 0},
                                           FeedCase{0, 2, 2, 0, 60, 0, 0, 0, 0}));

// ---- Buying eggs ----

int headCount(const GameState& st) {
  return st.StageCount[StageEggs] + st.StageCount[StageBabies] + st.StageCount[StageChildren] +
         st.StageCount[StageAdults] + st.StageCount[StageArmoured];
}

// Slots count from 1; slot 0 is left out. A warmth of zero marks a free slot.
int occupiedEggSlots(const GameState& st) {
  int n = 0;
  for (int s = 1; s <= 199; ++s) n += st.TamagoWarmth[s] != 0;
  return n;
}

TEST_F(JobTest, EggsGoIntoTheLowestFreeSlots) {
  actAs(0, 2);
  // Blocks a slot in the middle of the free ones without adding to the egg count. The count
  // therefore goes from 10 to 14 with the four bought, while the eggs have to step over slot 12.
  st.TamagoWarmth[12] = 5;
  Long funds = st.Funds;
  JobRun r = run(TamagoKau);
  EXPECT_EQ(funds - st.Funds, 4 * 150);
  EXPECT_EQ(st.StageCount[StageEggs], 14);
  for (int s : {11, 13, 14, 15}) EXPECT_EQ(st.TamagoWarmth[s], 1) << s;
  EXPECT_EQ(st.TamagoWarmth[12], 5);
  EXPECT_EQ(st.TamagoWarmth[16], 0);
  EXPECT_EQ(r.sounds, times(4, "se 5"));
  EXPECT_EQ(r.ms, waited(4, 100));
  EXPECT_EQ(st.HP[0], 190);
}

// Fills the farm to `total` creatures with `eggs` of them in egg slots 1...
void farmOf(GameState& st, int eggs, int total) {
  // Clears the old creatures first, then keeps slots and counts in agreement: the eggs lie in the
  // egg slots, the rest are entered in YoroiTraining and in the fifth count.
  st.TamagoWarmth.fill(0);
  st.Growth.fill(0);
  st.YoroiTraining.fill(0);
  for (int s = 1; s <= eggs; ++s) st.TamagoWarmth[s] = 3;
  for (int s = 1; s <= total - eggs; ++s) st.YoroiTraining[s] = 1;
  st.StageCount = {Integer(eggs), 0, 0, 0, Integer(total - eggs), 0};
}

// `bought` is the number of eggs that stay paid for, not the number tried.
struct EggLimitCase {
  const char* what;
  int eggs, total, horoi, bought;
};

// GoogleTest finds this by its name and argument type and prints the case by its description.
void PrintTo(const EggLimitCase& c, std::ostream* os) { *os << c.what; }

class EggLimit : public JobTest, public ::testing::WithParamInterface<EggLimitCase> {};

// The egg that would pass the limit is shown bought, then taken back with
// sound 6; every egg that stays paid for has a slot of its own.
TEST_P(EggLimit, RefusesTheEggThatDoesNotFit) {
  const EggLimitCase& c = GetParam();
  actAs(1, 1);
  st.HoroiCount = Byte(c.horoi);
  farmOf(st, c.eggs, c.total);
  Long funds = st.Funds;
  JobRun r = run(TamagoKau);
  EXPECT_EQ(st.StageCount[StageEggs], c.eggs + c.bought) << c.what;
  EXPECT_EQ(occupiedEggSlots(st), c.eggs + c.bought) << c.what;
  EXPECT_EQ(funds - st.Funds, 80 * c.bought) << c.what;
  EXPECT_EQ(r.sounds, times(c.bought + 1, "se 5") + times(1, "se 6")) << c.what;
  EXPECT_EQ(r.ms, waited(c.bought + 1, 100) + waited(1, 300)) << c.what;
  // The stamina is spent even in the cases where no egg stays.
  EXPECT_EQ(st.HP[1], 40) << c.what;
  EXPECT_LE(headCount(st), 199);
  // Recounts the eggs from the slots; one that was counted without a slot would drop out here.
  TamagoCheck(tg.g);
  EXPECT_EQ(st.StageCount[StageEggs], c.eggs + c.bought)
      << c.what << ": the recount keeps every egg paid for";
}

// Two limits meet here: 199 creatures in all and 100 egg slots. With 98 eggs of 150 creatures the
// slots run out after two; with 197 creatures the places do. In the last case one egg fills both,
// 100 and 199.
INSTANTIATE_TEST_SUITE_P(TamagoKau, EggLimit,
                         ::testing::Values(EggLimitCase{"199 creatures", 50, 199, 2, 0},
                                           EggLimitCase{"197 creatures, four eggs", 50, 197, 4, 2},
                                           EggLimitCase{"all egg slots taken", 100, 150, 2, 0},
                                           EggLimitCase{"two egg slots left", 98, 150, 4, 2},
                                           EggLimitCase{"last slot and last place", 99, 198, 4, 1}));

TEST_F(JobTest, ExhaustedEmployeeBuysNothing) {
  for (auto job : {EsaKau, TamagoKau, HoroiKau}) {
    actAs(2, 2);
    st.HP[2] = 0;
    // Copied after actAs and the zero stamina, so only the job can make a difference.
    GameState before = st;
    JobRun r = run(job);
    EXPECT_TRUE(r.sounds.empty());
    EXPECT_EQ(r.ms, 0u);
    EXPECT_EQ(st.Funds, before.Funds);
    EXPECT_EQ(st.Esa, before.Esa);
    EXPECT_EQ(st.StageCount, before.StageCount);
    EXPECT_EQ(st.TamagoWarmth, before.TamagoWarmth);
    EXPECT_EQ(st.HoroiCount, before.HoroiCount);
  }
}

// ---- Buying horoi ----

struct HoroiCase {
  // A multiplier of 1 means 50 steps and two more horoi, 2 means 100 steps and four, with 20 as
  // the upper limit. From 16 the double purchase just fits; from 18 it is cut to a single one and
  // the multiplier stays at 1 afterwards.
  int horoi, multiplier, hp;
  int steps, horoiAfter, multiplierAfter;
};

class HoroiPurchase : public JobTest, public ::testing::WithParamInterface<HoroiCase> {};

TEST_P(HoroiPurchase, PaysOneHundredAStep) {
  const HoroiCase& c = GetParam();
  actAs(4, c.multiplier);
  st.HoroiCount = Byte(c.horoi);
  st.HP[4] = Integer(c.hp);
  Long funds = st.Funds;
  JobRun r = run(HoroiKau);
  EXPECT_EQ(funds - st.Funds, 100 * c.steps);
  EXPECT_EQ(st.HoroiCount, c.horoiAfter);
  EXPECT_EQ(st.Multiplier, c.multiplierAfter);
  // A sound on each full third step: 16 for 50 steps, 33 for 100.
  EXPECT_EQ(r.sounds, times(c.steps / 3, "se 3"));
  EXPECT_EQ(r.ms, waited(c.steps, 20));
  EXPECT_EQ(st.HP[4], c.steps ? std::max(c.hp - 10, 0) : c.hp);
}

INSTANTIATE_TEST_SUITE_P(HoroiKau, HoroiPurchase,
                         ::testing::Values(HoroiCase{2, 1, 120, 50, 4, 1}, HoroiCase{2, 2, 120, 100, 6, 2},
                                           HoroiCase{16, 2, 120, 100, 20, 2},
                                           HoroiCase{18, 2, 120, 50, 20, 1}, HoroiCase{18, 1, 7, 50, 20, 1},
                                           // the doubling is cut before the stamina gate
                                           HoroiCase{18, 2, 0, 0, 18, 1}));

}  // namespace
}  // namespace mof
