/*
 * Compares a running game's state with the ranges the rules allow, and its stage counts with a
 * fresh count of the farm's slots. All checks run even after one fails, and the names of the
 * failed ones are joined into the returned text.
 */
#include "tests/support/Invariants.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace mof::test {

namespace {

// Counts in the order of StageCount: eggs, three growth stages, training. Growth 70 falls in the
// first stage, 71 in the second, 161 in the third. One slot can add to several counts, as the
// tables are independent.
std::array<int, 5> recount(const GameState& st) {
  std::array<int, 5> n{};
  for (int s = 1; s <= 199; ++s) {
    n[0] += st.TamagoWarmth[s] != 0;
    int g = st.Growth[s];
    if (g >= 1 && g <= 70) ++n[1];
    if (g >= 71 && g <= 160) ++n[2];
    if (g > 160) ++n[3];
    n[4] += st.YoroiTraining[s] != 0;
  }
  return n;
}

// Day 46 has one fixed order; on other days each employee from 0 to 5 must appear exactly once, so
// {0, 1, 2, 3, 4, 4} fails.
bool orderValid(const GameState& st) {
  if (st.Day == 46) return st.JOrder == std::array<Byte, 6>{6, 3, 0, 2, 4, 1};
  std::array<Byte, 6> sorted = st.JOrder;
  std::sort(sorted.begin(), sorted.end());
  return sorted == std::array<Byte, 6>{0, 1, 2, 3, 4, 5};
}

}  // namespace

std::string brokenInvariant(const GameState& st) {
  std::ostringstream why;
  auto require = [&](bool ok, const char* what) {
    if (!ok) why << what << "; ";
  };
  require(st.Mode == 0 || st.Mode == 1 || st.Mode == 2 || st.Mode == 5, "Mode");
  require(st.Day >= 1 && st.Day <= 46, "Day");
  require(st.JTurn <= 5, "JTurn");
  require(st.Cursor <= 5, "Cursor");
  // HenSyoki loads 0 here, so this holds only once the game has set the day's value.
  require(st.Multiplier == 1 || st.Multiplier == 2, "Multiplier");
  require(st.BonusJ <= 5, "BonusJ");
  require(st.PlanHint.value_or(0) <= 5, "PlanHint");
  require(st.HoroiCount >= 2 && st.HoroiCount <= 20 && st.HoroiCount % 2 == 0, "HoroiCount");
  require(st.Esa >= 0, "Esa");
  require(st.Score >= 0, "Score");
  require(orderValid(st), "JOrder");
  for (int e = 0; e < 6; ++e) require(st.HP[e] >= 0 && st.HP[e] <= st.HPMax[e], "HP");
  for (int c = 0; c < 6; ++c) require(st.Card[c] <= 10 && st.CardUsed[c] <= 1, "Card");
  std::array<int, 5> counted = recount(st);
  int total = 0;
  for (int s = 0; s < 5; ++s) {
    require(st.StageCount[s] == counted[s], "StageCount differs from the slots");
    total += st.StageCount[s];
  }
  require(total <= 199, "more than 199 creatures");
  // Covers the whole table, including slot 0 and those above 199, which the recount does not
  // visit.
  for (int s = 0; s < kSlotTable; ++s) {
    require(st.YoroiTraining[s] <= 100, "training above 100");
    require(st.TamagoWarmth[s] <= 40, "an egg warmer than 40 left unhatched");
    require(st.Growth[s] <= 240, "growth above 240 left unarmored");
    require(s <= 199 || (st.TamagoWarmth[s] == 0 && st.Growth[s] == 0 && st.YoroiTraining[s] == 0),
            "a slot above 199 in use");
  }
  for (int s = 101; s <= 199; ++s) require(st.TamagoWarmth[s] == 0, "an egg above slot 100");
  return why.str();
}

}  // namespace mof::test
