/*
 * Repeats a care step for up to the acting employee's skill times the multiplier rounds, each
 * costing 1 stamina and, for training and feeding, some feed. The conditions are tested anew in
 * each round, and a round that fails them is skipped without cost. Warming and feeding then call
 * TamagoCheck and MofuCheck, which move creatures on to the next stage. Resting and plan writing
 * stand outside this scheme.
 */
#include "game/Game.h"
#include "gfx/Panels.h"
#include "sim/JobSteps.h"
#include "sim/Jobs.h"

namespace mof {

namespace {

int hatchedCount(const GameState& st) {
  return st.StageCount[StageBabies] + st.StageCount[StageChildren] + st.StageCount[StageAdults];
}

void trainAll(GameState& st) {
  for (int s = 1; s <= kLastCareSlot; ++s) {
    if (st.YoroiTraining[s] >= 1 && st.YoroiTraining[s] < kTopTraining) ++st.YoroiTraining[s];
  }
}

void warmEggs(Game& g) {
  for (int s = 1; s <= kLastEggSlot; ++s) {
    if (g.st.TamagoWarmth[s] != 0) g.st.TamagoWarmth[s] += 2 + g.rng.draw(3);
  }
}

void feedAll(Game& g) {
  for (int s = 1; s <= kLastCareSlot; ++s) {
    // MofuCheck empties slots above 240 after each feeding, so growth goes no higher than 240 + 14
    // = 254.
    if (g.st.Growth[s] != 0) g.st.Growth[s] += 7 + g.rng.draw(8);
  }
}

}  // namespace

void Kitaeru(Game& g) {
  GameState& st = g.st;
  int e = st.actor();
  if (st.StageCount[StageArmoured] <= 0) return;
  setRingWidth(g, 3);
  for (int rep = 1; rep <= st.KitaeSkill[e] * st.Multiplier; ++rep) {
    // Feed must exceed the price, not just equal it: 10 armoured creatures need at least 51 in
    // store to spend 50.
    if (st.Esa <= st.StageCount[StageArmoured] * 5 || st.HP[e] <= 0) continue;
    Play(g, SeTraining);
    ringBurst(g, RingStyle::Training);
    trainAll(st);
    st.Esa -= st.StageCount[StageArmoured] * 5;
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
    if (st.HP[e] <= 0 || st.StageCount[StageEggs] <= 0) continue;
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
    // The last test matters because MofuCheck can turn the last adult into an armoured creature
    // between rounds.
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
  // Taken once before the loop, because HP rises inside it.
  int missing = st.HPMax[e] - st.HP[e];
  for (int b = 1; b <= missing; ++b) {
    if (b % 5 == 0) Play(g, SePlink);
    ++st.HP[e];
    HPHyouji(g);
    Ueito(g, 20);
  }
}

// KeikakuSakusei deals the coming days by this number until another plan replaces it.
void Keikakusyo(Game& g) { g.st.PlanHint = Byte(g.st.actor()); }

}  // namespace mof
