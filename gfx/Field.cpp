#include "gfx/Field.h"

#include <algorithm>

#include "gfx/Primitives.h"
#include "gfx/Redraw.h"

namespace mof {

namespace {

constexpr int kStages = 5, kHoroiSlot = 5;
constexpr Rect kStageColumn{288, 64, 35, 170};
constexpr Rect kLane{272, 225, 448, 50};
constexpr int kLaneEnd = 720, kLaneStart = 240;
constexpr int kMaxHoroi = 20;
constexpr int kCell = 32, kMaskOffset = 64;

// Frame of a phase that has just been negated.
int frameOf(const GameState& st, int phase) { return st.AnimFrame[phase + 1]; }

int horoiShown(const GameState& st) { return std::min(int(st.HoroiCount), kMaxHoroi); }

}  // namespace

void PutMofu(Game& g, int PA) {
  for (int s = 0; s < kStages; ++s) PutChip(g, 1, 9, 2 + s, g.st.ChipNo[s] + PA);
  presentArea(g, kStageColumn);
}

void PutHoroi(Game& g, int PA) {
  restoreArea(g, kLane);
  for (int i = 1; i <= horoiShown(g.st); ++i)
    HoroiChip(g, g.st.ChipNo[kHoroiSlot] + PA, g.st.HoroiX[i], kLane.y + i);
  presentArea(g, kLane);
}

void HoroiChip(Game& g, int PB, int PX, int PY) {
  const int sx = kCell * (PB % 6), sy = kCell * (PB / 6);
  Surface& buffer = g.Display[1].px;
  copyRect(buffer, PX, PY, kCell, kCell, g.pic.Chip, sx + kMaskOffset, sy, CopyMode::Or);
  copyRect(buffer, PX, PY, kCell, kCell, g.pic.Chip, sx, sy, CopyMode::And);
}

void Timer2_Timer(Game& g) {
  g.st.HerdPhase = Integer(-g.st.HerdPhase);
  PutMofu(g, frameOf(g.st, g.st.HerdPhase));
}

void Timer3_Timer(Game& g) {
  GameState& st = g.st;
  const int n = horoiShown(st);
  for (int i = 1; i <= n; ++i) {
    st.HoroiX[i] = Integer(st.HoroiX[i] + st.HoroiSpeed[i] + g.rng.draw(3));
    if (st.HoroiX[i] > kLaneEnd) st.HoroiX[i] = kLaneStart;
  }
  st.HoroiPhase = Integer(-st.HoroiPhase);
  PutHoroi(g, frameOf(st, st.HoroiPhase));
}

}  // namespace mof
