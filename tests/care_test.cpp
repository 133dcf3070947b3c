/*
 * Checks the care jobs: training, incubating, feeding duty, rest and writing the plan, and the
 * ring burst by itself. A test picks the acting employee and turn multiplier with actAs, adjusts
 * the farm, runs one job and compares sounds, elapsed time and state. The expected numbers rest on
 * the starting farm of ten creatures a stage and on the roster's skills. Random results are either
 * pinned to a constant or replayed from a copy of the generator, which makes the order of the
 * draws part of what is tested.
 */
#include <gtest/gtest.h>

#include "sim/JobSteps.h"
#include "sim/Jobs.h"
#include "tests/support/JobFixture.h"

namespace mof {
namespace {

using test::JobRun;
using test::JobTest;
using test::operator+;
using test::times;
using test::waited;

// Five rings a burst, each followed by the job's wait.
uint32_t bursts(int n, int ringMs) { return waited(5 * n, ringMs); }

// ---- Training ----

TEST_F(JobTest, TrainingRaisesEveryLevelAndFeedsFiveEach) {
  // Employee 0 has a training skill of 10, so a multiplier of 1 gives ten repetitions.
  actAs(0, 1);
  st.YoroiTraining[3] = 99;
  st.YoroiTraining[4] = 100;
  st.YoroiTraining[5] = 95;
  Long esa = st.Esa;
  JobRun r = run(Kitaeru);
  EXPECT_EQ(r.sounds, times(10, "se 4"));
  EXPECT_EQ(r.ms, bursts(10, 30));
  // Ten repetitions for ten armoured creatures at 5 feed each use 500.
  EXPECT_EQ(esa - st.Esa, 10 * 10 * 5);
  EXPECT_EQ(st.YoroiTraining[1], 11);
  // Levels 99, 100 and 95 would pass the top with ten more points and must stop at 100. Slot 11
  // below is empty, and level 0 must stay 0, or a creature would appear there.
  EXPECT_EQ(st.YoroiTraining[3], 100);
  EXPECT_EQ(st.YoroiTraining[4], 100);
  EXPECT_EQ(st.YoroiTraining[5], 100);
  EXPECT_EQ(st.YoroiTraining[11], 0);
  EXPECT_EQ(st.HP[0], 190);
  EXPECT_EQ(tg.g.Display[0].lineWidth, 1);
}

// Feed, stamina and multiplier go in; reps is the number of repetitions that should really take
// place, which may be fewer than the turn allows.
struct TrainCase {
  const char* what;
  Long esa;
  int hp, multiplier, reps;
};

// GoogleTest finds this by its name and shows the description instead of the raw bytes of the
// struct.
void PrintTo(const TrainCase& c, std::ostream* os) { *os << c.what; }

class Training : public JobTest, public ::testing::WithParamInterface<TrainCase> {};

TEST_P(Training, SkipsRepetitionsWithoutFeedOrStamina) {
  const TrainCase& c = GetParam();
  actAs(3, c.multiplier);  // six repetitions a turn
  st.Esa = c.esa;
  st.HP[3] = Integer(c.hp);
  JobRun r = run(Kitaeru);
  EXPECT_EQ(r.sounds, times(c.reps, "se 4")) << c.what;
  EXPECT_EQ(r.ms, bursts(c.reps, 30)) << c.what;
  // A repetition costs ten creatures 5 feed each and must leave some over. With 51 the first one
  // runs and leaves 1, and the other five are skipped without sound, wait or stamina.
  EXPECT_EQ(st.Esa, c.esa - 50 * c.reps) << c.what;
  EXPECT_EQ(st.HP[3], c.hp - c.reps) << c.what;
  EXPECT_EQ(st.YoroiTraining[1], 1 + c.reps) << c.what;
  EXPECT_EQ(tg.g.Display[0].lineWidth, 1);
}

INSTANTIATE_TEST_SUITE_P(Kitaeru, Training,
                         ::testing::Values(TrainCase{"50 feed is not more than 50", 50, 100, 1, 0},
                                           TrainCase{"51 feed: one repetition", 51, 100, 1, 1},
                                           TrainCase{"first of the day", 5000, 100, 2, 12},
                                           TrainCase{"three stamina", 5000, 3, 2, 3},
                                           TrainCase{"no stamina", 5000, 0, 1, 0}));

// ---- Incubating ----

TEST_F(JobTest, IncubatingWarmsEveryEggUntilTheyHatch) {
  actAs(1, 2);        // 30 repetitions
  tg.g.rng.pin(0.0);  // every egg +2, so warmth 1 reaches 41 at the 20th
  JobRun r = run(Atatameru);
  // Twenty repetitions warm the eggs; at the twentieth all ten hatch, each with its own sound and
  // 50 ms wait. The last ten repetitions find no egg and cost nothing, so stamina falls from 50 to
  // 30.
  EXPECT_EQ(r.sounds, times(20, "se 8") + times(10, "se 9"));
  EXPECT_EQ(r.ms, bursts(20, 20) + waited(10, 50));
  EXPECT_EQ(st.StageCount[StageEggs], 0);
  EXPECT_EQ(st.StageCount[StageBabies], 20);
  // Growth slots 1-30 are taken at the start, so the ten new babies go into the next ones, with
  // growth 1.
  for (int s = 31; s <= 40; ++s) EXPECT_EQ(st.Growth[s], 1) << s;
  EXPECT_EQ(st.HP[1], 30);
  EXPECT_EQ(tg.g.Display[0].lineWidth, 1);
}

// The burst spot is drawn first (x, then y), then one draw per egg in slot order.
TEST_F(JobTest, IncubatingDrawsTheSpotThenOneNumberPerEgg) {
  actAs(2, 1);
  // A skill of 1 gives a single repetition, so there is one round of draws to replay.
  st.AtatameSkill[2] = 1;
  tg.g.rng.seed(7);
  // The copy must be made after seeding and before the job runs; it then yields the same numbers
  // as the game's own generator.
  Random replay = tg.g.rng;
  replay.draw(10);
  replay.draw(10);
  std::array<int, 11> expected{};
  // Warmth starts at 1 and gains 2 to 4, so each egg ends between 3 and 5.
  for (int s = 1; s <= 10; ++s) expected[s] = 1 + 2 + replay.draw(3);
  run(Atatameru);
  for (int s = 1; s <= 10; ++s) EXPECT_EQ(st.TamagoWarmth[s], expected[s]) << s;
}

// ---- Feeding duty ----

TEST_F(JobTest, FeedingDutyFeedsEveryHatchedCreature) {
  actAs(0, 1);
  tg.g.rng.pin(0.0);  // every creature +7
  Long esa = st.Esa;
  JobRun r = run(Touban);
  EXPECT_EQ(r.sounds, times(10, "se 7"));
  EXPECT_EQ(r.ms, bursts(10, 20));
  EXPECT_EQ(esa - st.Esa, 10 * 3 * 30);
  // Ten rounds of +7 add 70. Babies go from 1 to 71 and count as children, children reach 141 and
  // adults 231 without changing stage, which gives the 20 and 10 below.
  EXPECT_EQ(st.Growth[1], 71 + 70);
  EXPECT_EQ(st.Growth[11], 161 + 70);
  EXPECT_EQ(st.Growth[21], 1 + 70);
  EXPECT_EQ(st.StageCount[StageBabies], 0);
  EXPECT_EQ(st.StageCount[StageChildren], 20);
  EXPECT_EQ(st.StageCount[StageAdults], 10);
  EXPECT_EQ(st.HP[0], 190);
}

TEST_F(JobTest, FeedingDutyKeepsThePriceOfTheStartAndStopsWhenAllAreArmored) {
  emptyFarm();
  // With +14 a round, slot 5 reaches 254 and is armoured at once, while slot 9 gets to 234 and
  // needs a second round to reach 248.
  st.Growth[5] = 240;
  st.Growth[9] = 220;
  st.StageCount[StageAdults] = 2;
  actAs(4, 1);
  tg.g.rng.pin(0.99);  // every creature +14
  st.Esa = 100;
  JobRun r = run(Touban);
  // First round: slot 5 becomes armored; second: slot 9; then nothing is left.
  EXPECT_EQ(r.sounds, (std::vector<std::string>{"se 7", "se 10", "se 7", "se 10"}));
  EXPECT_EQ(r.ms, bursts(2, 20) + waited(2, 60));
  // The price is fixed at the start, 3 feed for each of two creatures. The second round still
  // costs 6 although one creature is left.
  EXPECT_EQ(st.Esa, 100 - 2 * 6);
  EXPECT_EQ(st.StageCount[StageArmoured], 2);
  // Newly armoured creatures move to the first training slots, at level 1.
  EXPECT_EQ(st.YoroiTraining[1], 1);
  EXPECT_EQ(st.YoroiTraining[2], 1);
  // Of the six repetitions only the two that fed something cost stamina.
  EXPECT_EQ(st.HP[4], 118);
}

// The spot, then the counters, then one draw per occupied growth slot.
TEST_F(JobTest, FeedingDrawsTheSpotThenOneNumberPerCreature) {
  actAs(2, 1);
  st.ToubanSkill[2] = 1;
  // A gap in the middle shows that an empty slot uses no draw; otherwise slots 26-30 would get
  // shifted numbers. The head count is lowered to match.
  st.Growth[25] = 0;
  st.StageCount[StageBabies] = 9;
  tg.g.rng.seed(11);
  Random replay = tg.g.rng;
  replay.draw(10);
  replay.draw(10);
  std::array<int, 31> expected{};
  for (int s = 1; s <= 30; ++s) {
    if (s != 25) expected[s] = st.Growth[s] + 7 + replay.draw(8);
  }
  run(Touban);
  for (int s = 1; s <= 30; ++s) EXPECT_EQ(st.Growth[s], expected[s]) << s;
}

// ---- Rest and the plan ----

TEST_F(JobTest, RestRestoresStaminaOnePointEveryStep) {
  actAs(0, 2);
  st.HP[0] = 0;
  JobRun r = run(Oyasumi);
  EXPECT_EQ(st.HP[0], 200);
  // Stamina goes from 0 to 200 with a 20 ms wait a point, and the sound comes once in five points.
  EXPECT_EQ(r.sounds, times(40, "se 5"));
  EXPECT_EQ(r.ms, waited(200, 20));
}

TEST_F(JobTest, WritingThePlanNeedsNoStamina) {
  actAs(3, 1);
  st.HP[3] = 0;
  JobRun r = run(Keikakusyo);
  EXPECT_EQ(st.PlanHint, std::optional<Byte>(3));
  EXPECT_TRUE(r.sounds.empty());
  EXPECT_EQ(r.ms, 0u);
}

// ---- Nothing to work on ----

// No sound, no wait and nothing changed. A job that stops at its first
// check leaves the line width alone; one whose every repetition is skipped
// still sets it back to 1.
struct IdleCase {
  const char* what;
  void (*job)(Game&);
  int actor;
  void (*prepare)(GameState&);
  int lineWidthAfter;
};

class NothingToDo : public JobTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(NothingToDo, NoSoundNoWaitNothingChanged) {
  const IdleCase& c = GetParam();
  actAs(c.actor, 1);
  c.prepare(st);
  // Starts at 2 so that a job which resets the width to 1 can be told from one that returns early.
  tg.g.Display[0].lineWidth = 2;
  // A full copy, since the job changes st in place.
  const GameState before = st;
  JobRun r = run(c.job);
  EXPECT_TRUE(r.sounds.empty()) << c.what;
  EXPECT_EQ(r.ms, 0u) << c.what;
  EXPECT_EQ(st.Esa, before.Esa) << c.what;
  EXPECT_EQ(st.HP, before.HP) << c.what;
  EXPECT_EQ(st.TamagoWarmth, before.TamagoWarmth) << c.what;
  EXPECT_EQ(st.Growth, before.Growth) << c.what;
  EXPECT_EQ(st.YoroiTraining, before.YoroiTraining) << c.what;
  EXPECT_EQ(tg.g.Display[0].lineWidth, c.lineWidthAfter) << c.what;
}

INSTANTIATE_TEST_SUITE_P(CareJobs, NothingToDo,
                         ::testing::Values(IdleCase{"training, no armored creature", Kitaeru, 0,
                                                    [](GameState& s) {
                                                      // The slots and their head count are cleared
                                                      // together, as in the cases below, so that the farm
                                                      // stays consistent.
                                                      s.YoroiTraining.fill(0);
                                                      s.StageCount[StageArmoured] = 0;
                                                    },
                                                    2},
                                           IdleCase{"incubating, no egg", Atatameru, 0,
                                                    [](GameState& s) {
                                                      s.TamagoWarmth.fill(0);
                                                      s.StageCount[StageEggs] = 0;
                                                    },
                                                    1},
                                           IdleCase{"feeding duty, no hatched creature", Touban, 0,
                                                    [](GameState& s) {
                                                      s.Growth.fill(0);
                                                      s.StageCount[StageBabies] =
                                                          s.StageCount[StageChildren] =
                                                              s.StageCount[StageAdults] = 0;
                                                    },
                                                    2},
                                           IdleCase{"feeding duty, three feed for each of 30 is not enough",
                                                    Touban, 0, [](GameState& s) { s.Esa = 90; }, 1},
                                           IdleCase{"rest at full stamina", Oyasumi, 1, [](GameState&) {},
                                                    2}));

// ---- The ring burst ----

TEST_F(JobTest, RingBurstLeavesTheFieldAsTheBufferHasIt) {
  Game& g = tg.g;
  // The colour is put only into the buffer. Finding it on the screen afterwards proves that the
  // burst copied the whole field back over its rings.
  fillBox(g.Display[1].px, 272, 50, 719, 269, Rgb{1, 2, 3});
  g.rng.pin(0.5);
  setRingWidth(g, 3);
  JobRun r = run([](Game& g) { ringBurst(g, RingStyle::Training); });
  EXPECT_EQ(r.ms, waited(5, 30));
  // Checking a grid of points keeps the test quick; the steps 7 and 5 spread them over the field.
  for (int y = 50; y < 270; y += 7) {
    for (int x = 272; x < 720; x += 5) ASSERT_EQ(g.Display[0].px.rgb(x, y), (Rgb{1, 2, 3})) << x << "," << y;
  }
  // Column 271 lies just left of the field and must not be touched by the copy.
  EXPECT_NE(g.Display[0].px.rgb(271, 160), (Rgb{1, 2, 3}));
}

}  // namespace
}  // namespace mof
