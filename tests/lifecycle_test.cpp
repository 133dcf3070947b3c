/*
 * Follows creatures from egg to armour: tests fill the slot tables, run TamagoCheck or MofuCheck,
 * then compare slots, stage counts, sounds and waiting time. Hatching moves an egg into the growth
 * table, and growing past the last band moves a creature into the armour table. Tests that call
 * emptyFarm() place all their own creatures; the others count on the farm the fixture starts with.
 */
#include <gtest/gtest.h>

#include "sim/Jobs.h"
#include "tests/support/JobFixture.h"

namespace mof {
namespace {

using test::JobRun;
using test::JobTest;
using test::times;
using test::waited;

// Hatching needs warmth above 40, so 41 and 44 hatch and 40 stays. Growth slots 1 and 3 are taken,
// which sends the babies to 2 and 4.
TEST_F(JobTest, WarmEggsHatchInSlotOrderIntoTheLowestFreeSlots) {
  emptyFarm();
  st.TamagoWarmth[3] = 41;
  st.TamagoWarmth[5] = 40;
  st.TamagoWarmth[7] = 44;
  st.Growth[1] = 100;
  st.Growth[3] = 100;
  JobRun r = run(TamagoCheck);
  EXPECT_EQ(r.sounds, times(2, "se 9"));
  EXPECT_EQ(r.ms, waited(2, 50));
  EXPECT_EQ(st.TamagoWarmth[3], 0);
  EXPECT_EQ(st.TamagoWarmth[5], 40);
  EXPECT_EQ(st.TamagoWarmth[7], 0);
  EXPECT_EQ(st.Growth[2], 1);
  EXPECT_EQ(st.Growth[4], 1);
  EXPECT_EQ(st.StageCount[StageEggs], 1);
  EXPECT_EQ(st.StageCount[StageBabies], 2);
  EXPECT_EQ(st.StageCount[StageChildren], 2);
}

TEST_F(JobTest, EggCountFollowsTheSlotsEvenWhenNothingHatches) {
  // A deliberately wrong count: the check must recount the ten filled slots, not adjust the old
  // number.
  st.StageCount[StageEggs] = 14;
  JobRun r = run(TamagoCheck);
  EXPECT_EQ(st.StageCount[StageEggs], 10);
  EXPECT_TRUE(r.sounds.empty());
  EXPECT_EQ(r.ms, 0u);
}

struct BandCase {
  // The stage is also the index in StageCount that must become 1. The values sit on both sides of
  // each border: 70 and 71, 160 and 161, 240 and 241.
  int growth, stage;  // stage 4: armored at this check
};

class GrowthBands : public JobTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(GrowthBands, CountsEachCreatureInItsStage) {
  const BandCase& c = GetParam();
  emptyFarm();
  st.Growth[8] = Byte(c.growth);
  JobRun r = run(MofuCheck);
  std::array<Integer, 6> expected{};
  expected[c.stage] = 1;
  EXPECT_EQ(st.StageCount, expected) << c.growth;
  EXPECT_EQ(r.sounds, times(c.stage == 4 ? 1 : 0, "se 10")) << c.growth;
  EXPECT_EQ(r.ms, waited(c.stage == 4 ? 1 : 0, 60));
  EXPECT_EQ(st.Growth[8], c.stage == 4 ? 0 : c.growth);
}

INSTANTIATE_TEST_SUITE_P(MofuCheck, GrowthBands,
                         ::testing::Values(BandCase{1, 1}, BandCase{70, 1}, BandCase{71, 2}, BandCase{160, 2},
                                           BandCase{161, 3}, BandCase{240, 3}, BandCase{241, 4},
                                           BandCase{254, 4}));

TEST_F(JobTest, NewArmoredCreatureTakesTheLowestFreeSlot) {
  st.YoroiTraining[1] = 0;  // sold
  st.YoroiTraining[4] = 0;
  st.Growth[12] = 245;
  st.Growth[15] = 250;
  run(MofuCheck);
  EXPECT_EQ(st.YoroiTraining[1], 1);
  EXPECT_EQ(st.YoroiTraining[4], 1);
  EXPECT_EQ(st.YoroiTraining[11], 0);
  EXPECT_EQ(st.StageCount[StageAdults], 8);
  EXPECT_EQ(st.StageCount[StageArmoured], 10);
}

TEST_F(JobTest, FullTablesTakeNoNewCreature) {
  // Slot 199 is the last usable one; slot 200 can be indexed but must stay empty.
  for (int s = 1; s <= 199; ++s) st.Growth[s] = st.YoroiTraining[s] = 50;
  Fuka(tg.g);
  Yoroi(tg.g);
  EXPECT_EQ(st.Growth[200], 0);
  EXPECT_EQ(st.YoroiTraining[200], 0);
  EXPECT_EQ(st.StageCount[StageArmoured], 199);
}

TEST_F(JobTest, HatchingRunsTheGrowthCheck) {
  emptyFarm();
  st.TamagoWarmth[1] = 42;
  st.Growth[2] = 243;
  JobRun r = run(TamagoCheck);
  EXPECT_EQ(r.sounds, (std::vector<std::string>{"se 9", "se 10"}));
  // One hatching waits 50 and one armouring 60, both within the single TamagoCheck call.
  EXPECT_EQ(r.ms, waited(1, 60) + waited(1, 50));
  EXPECT_EQ(st.Growth[1], 1);
  EXPECT_EQ(st.Growth[2], 0);
  EXPECT_EQ(st.StageCount, (std::array<Integer, 6>{0, 1, 0, 0, 1, 0}));
}

}  // namespace
}  // namespace mof
