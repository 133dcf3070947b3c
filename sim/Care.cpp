#include "game/Game.h"
#include "gfx/Panels.h"
#include "sim/JobSteps.h"
#include "sim/Jobs.h"

namespace mof {

namespace {

// The care loops look at slots 1-200, one more than any creature can take:
// new creatures only go into slots 1-199, so slot 200 always stays empty.
constexpr int kLastCareSlot = 200;

int hatchedCount(const GameState& st) { return st.StageCount[1] + st.StageCount[2] + st.StageCount[3]; }

void trainAll(GameState& st) {
  for (int s = 1; s <= kLastCareSlot; ++s) {
    if (st.YoroiTraining[s] >= 1 && st.YoroiTraining[s] <= 99) ++st.YoroiTraining[s];
  }
}

void warmEggs(Game& g) {
  for (int s = 1; s <= 100; ++s) {
    if (g.st.TamagoWarmth[s] != 0) g.st.TamagoWarmth[s] += 2 + g.rng.draw(3);
  }
}

void feedAll(Game& g) {
  for (int s = 1; s <= kLastCareSlot; ++s) {
    if (g.st.Growth[s] != 0) g.st.Growth[s] += 7 + g.rng.draw(8);
  }
}

}  // namespace

void Kitaeru(Game& g) {
  GameState& st = g.st;
  int e = st.actor();
  if (st.StageCount[4] <= 0) return;
  setRingWidth(g, 3);
  for (int rep = 1; rep <= st.KitaeSkill[e] * st.Multiplier; ++rep) {
    if (st.Esa <= st.StageCount[4] * 5 || st.HP[e] <= 0) continue;
    Play(g, SeTraining);
    ringBurst(g, RingStyle::Training);
    trainAll(st);
    st.Esa -= st.StageCount[4] * 5;
    Doram(g);
    StHyouji(g);
    tire(st, e, 1);
    HPHyouji(g);
  }
  setRingWidth(g, 1);
}

void Atatameru(Game& g) {
  GameState& st = g.st;
  int e = st.actor();
  setRingWidth(g, 3);
  for (int rep = 1; rep <= st.AtatameSkill[e] * st.Multiplier; ++rep) {
    if (st.HP[e] <= 0 || st.StageCount[0] <= 0) continue;
    Play(g, SeWarming);
    ringBurst(g, RingStyle::Incubating);
    warmEggs(g);
    TamagoCheck(g);
    StHyouji(g);
    tire(st, e, 1);
    HPHyouji(g);
  }
  setRingWidth(g, 1);
}

void Touban(Game& g) {
  GameState& st = g.st;
  int e = st.actor();
  int fed = hatchedCount(st);  // the price of a round stays that of the start
  if (fed <= 0) return;
  setRingWidth(g, 3);
  for (int rep = 1; rep <= st.ToubanSkill[e] * st.Multiplier; ++rep) {
    if (st.Esa <= 3 * fed || st.HP[e] <= 0 || hatchedCount(st) <= 0) continue;
    Play(g, SeArrival);
    ringBurst(g, RingStyle::Feeding);
    st.Esa -= 3 * fed;
    tire(st, e, 1);
    Doram(g);
    HPHyouji(g);
    feedAll(g);
    MofuCheck(g);
    StHyouji(g);
  }
  setRingWidth(g, 1);
}

void Oyasumi(Game& g) {
  GameState& st = g.st;
  int e = st.actor();
  int missing = st.HPMax[e] - st.HP[e];
  for (int b = 1; b <= missing; ++b) {
    if (b % 5 == 0) Play(g, SePlink);
    ++st.HP[e];
    HPHyouji(g);
    Ueito(g, 20);
  }
}

void Keikakusyo(Game& g) { g.st.PlanHint = Byte(g.st.actor()); }

}  // namespace mof
