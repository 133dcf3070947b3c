/*
 * Moves creatures from egg to hatched to armoured by scanning slot tables in which 0 is an empty
 * slot. An egg above warmth 40 becomes a growth entry of 1, and growth above 240 becomes a
 * training entry of 1. Each check first recounts its stages from the tables, then takes one off
 * for each creature that leaves, so the counts are right at each redraw.
 */
#include "game/Game.h"
#include "gfx/Panels.h"
#include "sim/Jobs.h"

namespace mof {

namespace {

template <class Table, class Pred>
Integer countSlots(const Table& table, Pred pred) {
  Integer n = 0;
  for (int s = 1; s <= kLastCreatureSlot; ++s) n += pred(table[s]) ? 1 : 0;
  return n;
}

bool occupied(Byte v) { return v != 0; }

// The lowest empty slot 1-199 gets value 1; a full table takes nothing.
template <class Table>
void placeNew(Table& table) {
  for (int s = 1; s <= kLastCreatureSlot; ++s) {
    if (table[s] == 0) {
      table[s] = 1;
      return;
    }
  }
}

}  // namespace

void TamagoCheck(Game& g) {
  GameState& st = g.st;
  st.StageCount[StageEggs] = countSlots(st.TamagoWarmth, occupied);
  for (int s = 1; s <= kLastCreatureSlot; ++s) {
    if (st.TamagoWarmth[s] <= 40) continue;
    Play(g, SeHatch);
    --st.StageCount[StageEggs];
    Fuka(g);
    // Recounts the hatched stages, so that the new baby is included before StHyouji.
    MofuCheck(g);
    st.TamagoWarmth[s] = 0;
    StHyouji(g);
    Ueito(g, 50);
  }
}

void Fuka(Game& g) { placeNew(g.st.Growth); }

void MofuCheck(Game& g) {
  GameState& st = g.st;
  st.StageCount[StageBabies] = countSlots(st.Growth, [](Byte v) { return v >= 1 && v <= 70; });
  st.StageCount[StageChildren] = countSlots(st.Growth, [](Byte v) { return v >= 71 && v <= 160; });
  st.StageCount[StageAdults] = countSlots(st.Growth, [](Byte v) { return v > 160; });
  for (int s = 1; s <= kLastCreatureSlot; ++s) {
    if (st.Growth[s] <= 240) continue;
    Play(g, SeArmour);
    --st.StageCount[StageAdults];
    st.Growth[s] = 0;
    Yoroi(g);
    StHyouji(g);
    Ueito(g, 60);
  }
}

void Yoroi(Game& g) {
  GameState& st = g.st;
  placeNew(st.YoroiTraining);
  st.StageCount[StageArmoured] = countSlots(st.YoroiTraining, occupied);
}

}  // namespace mof
