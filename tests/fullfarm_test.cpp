// A farm at its limit of 199 creatures, every stage and slot range in use,
// worked through every card that walks the slot tables. Run under the
// sanitizers too, so a loop that reads past a table shows at once.
#include <gtest/gtest.h>

#include "sim/Jobs.h"
#include "tests/support/Invariants.h"
#include "tests/support/JobFixture.h"

namespace mof::test {
namespace {

class FullFarm : public JobTest {
 protected:
  // 60 eggs, 40 babies, 30 children, 20 adults (some about to arm) and 49
  // armored creatures, the last ones in the highest slots.
  void fill() {
    emptyFarm();
    for (int s = 41; s <= 100; ++s) st.TamagoWarmth[s] = Byte(s % 2 ? 39 : 40);
    for (int s = 1; s <= 90; ++s) st.Growth[s] = Byte(s <= 40 ? 60 : s <= 70 ? 150 : 235);
    for (int s = 151; s <= 199; ++s) st.YoroiTraining[s] = Byte(s % 3 ? 99 : 100);
    st.StageCount = {60, 40, 30, 20, 49, 0};
    st.Esa = 1000000;
    ASSERT_EQ(brokenInvariant(st), "");
  }
};

TEST_F(FullFarm, EveryCardKeepsTheFarmWithinItsTables) {
  fill();
  for (int job : {2, 7, 5, 7, 2, 3, 1, 5, 7}) {  // train, feed, incubate, ..., sell, buy eggs
    actAs(1, 2);
    st.HP[1] = st.HPMax[1];
    st.Cursor = 0;
    st.Card[0] = Byte(job);
    run([](Game& g) { Kettei(g); });
    ASSERT_EQ(brokenInvariant(st), "") << "after job " << job;
  }
}

TEST_F(FullFarm, TrainingStopsAtOneHundredAndSellingEmptiesTheHighSlots) {
  fill();
  actAs(1, 2);
  run([](Game& g) { Kitaeru(g); });
  for (int s = 151; s <= 199; ++s) EXPECT_EQ(st.YoroiTraining[s], 100) << s;
  Long funds = st.Funds;
  st.HP[1] = 50;
  run([](Game& g) { Uru(g); });
  EXPECT_EQ(st.StageCount[StageArmoured], 0);
  for (int s = 0; s < kSlotTable; ++s) EXPECT_EQ(st.YoroiTraining[s], 0) << s;
  EXPECT_EQ(st.Funds - funds, 49 * 999);  // クシュリ at level 100
}

TEST_F(FullFarm, NoEggIsBoughtBeyondTheLimit) {
  fill();
  actAs(3, 2);
  Long funds = st.Funds;
  run([](Game& g) { TamagoKau(g); });
  EXPECT_EQ(st.StageCount[StageEggs], 60);
  EXPECT_EQ(st.Funds, funds);
  EXPECT_EQ(brokenInvariant(st), "");
}

}  // namespace
}  // namespace mof::test
