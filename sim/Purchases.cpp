/*
 * Spends funds and the acting employee's stamina on feed, eggs or horoi. An employee without
 * stamina buys nothing; otherwise the job costs at most 10 stamina, whatever the multiplier. Funds
 * are not checked here and may drop below 0, which nextDay looks at on a payday.
 */
#include <array>

#include "game/Game.h"
#include "gfx/Panels.h"
#include "sim/JobSteps.h"
#include "sim/Jobs.h"

namespace mof {

void EsaKau(Game& g) {
  GameState& st = g.st;
  int e = st.actor();
  if (st.HP[e] <= 0) return;
  for (int s = 1; s <= 20 * st.Multiplier; ++s) {
    if (s % 2 == 0) Play(g, SeCoins);
    st.Esa += st.HoroiCount * 10;
    st.Funds -= st.EsaSkill[e] * st.HoroiCount / 10;
    Doram(g);
    Ueito(g, 30);
  }
  tire(st, e, 10);
  HPHyouji(g);
}

namespace {

int headCount(const GameState& st) {
  int total = 0;
  for (int s = 0; s < kStages; ++s) total += st.StageCount[s];
  return total;
}

// The empty egg slots among 1-100, lowest first.
struct FreeEggSlots {
  std::array<int, kLastEggSlot> slot{};
  int count = 0;
};

FreeEggSlots freeEggSlots(const GameState& st) {
  FreeEggSlots free;
  for (int s = 1; s <= kLastEggSlot; ++s) {
    if (st.TamagoWarmth[s] == 0) free.slot[free.count++] = s;
  }
  return free;
}

}  // namespace

void TamagoKau(Game& g) {
  GameState& st = g.st;
  int e = st.actor();
  if (st.HP[e] <= 0) return;
  int total = headCount(st);
  // Listed before the loop, as the egg table itself is filled only after it.
  FreeEggSlots free = freeEggSlots(st);
  int before = st.StageCount[StageEggs];
  for (int b = 1; b <= st.Multiplier * st.HoroiCount; ++b) {
    Play(g, SePlink);
    ++st.StageCount[StageEggs];
    ++total;
    st.Funds -= st.TamagoSkill[e];
    Doram(g);
    StByouga(g, StageEggs);
    Ueito(g, 100);
    // The farm is full, or no egg slot is left for this egg: it goes back.
    if (total > kMostCreatures || b > free.count) {
      --st.StageCount[StageEggs];
      st.Funds += st.TamagoSkill[e];
      Play(g, SeWornOut);
      Ueito(g, 300);
      break;
    }
  }
  int bought = st.StageCount[StageEggs] - before;
  // The loop takes back the first egg beyond free.count, so the index stays within the listed
  // slots: with 3 free and 8 wanted, the fourth egg is refunded and 3 slots are filled. Warmth 1
  // marks them as taken.
  for (int i = 0; i < bought; ++i) st.TamagoWarmth[free.slot[i]] = 1;
  tire(st, e, 10);
  HPHyouji(g);
}

void HoroiKau(Game& g) {
  GameState& st = g.st;
  // Multiplier 2 would add 4 and make 22; with 1 the count reaches 20, for 5000 instead of 10000.
  if (st.HoroiCount == 18) st.Multiplier = 1;  // the count stops at 20
  int e = st.actor();
  if (st.HP[e] <= 0) return;
  for (int s = 1; s <= 50 * st.Multiplier; ++s) {
    if (s % 3 == 0) Play(g, SeCoins);
    st.Funds -= 100;
    Ueito(g, 20);
    Doram(g);
  }
  st.HoroiCount += 2 * st.Multiplier;
  tire(st, e, 10);
}

}  // namespace mof
