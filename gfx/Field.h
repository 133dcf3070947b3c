#pragma once
// The field animation: stage sprites every 600 ms, horoi every 200 ms.
#include "game/Game.h"

namespace mof {

constexpr int kMaxHoroiShown = 20;

void PutMofu(Game& g, int PA);
void PutHoroi(Game& g, int PA);
void HoroiChip(Game& g, int PB, int PX, int PY);

// Frame of the animation phase that has just been negated (-1 or 1).
inline int frameOf(const GameState& st, int phase) { return st.AnimFrame[phase + 1]; }

// Horoi shown on the lane: the first 20.
inline int horoiShown(const GameState& st) {
  return st.HoroiCount < kMaxHoroiShown ? st.HoroiCount : kMaxHoroiShown;
}

}  // namespace mof
