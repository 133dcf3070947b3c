/*
 * Draws the stage sprites, the horoi lane and a sale price. PutMofu and PutHoroi compose on the
 * buffer and present; ShowPrice writes straight to the screen, so the next PutMofu, whose column
 * covers it, wipes it.
 */
#include "gfx/Field.h"

#include "gfx/Panels.h"
#include "gfx/Primitives.h"
#include "gfx/Redraw.h"

namespace mof {

namespace {

constexpr int kHoroiSlot = 5;
constexpr Rect kStageColumn{288, 64, 35, 170};
constexpr Rect kLane{272, 225, 448, 50};
constexpr int kCell = 32, kMaskOffset = 64;

}  // namespace

void PutMofu(Game& g, int PA) {
  for (int s = 0; s < kStages; ++s) PutChip(g, kBuffer, 9, 2 + s, g.st.ChipNo[s] + PA);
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
  Surface& buffer = g.Display[kBuffer].px;
  // A white mask pixel takes the sprite's colour; a black one under a white sprite pixel keeps the
  // background. With the two copies swapped, white mask pixels would end up white.
  copyRect(buffer, PX, PY, kCell, kCell, g.pic.Chip, sx + kMaskOffset, sy, CopyMode::Or);
  copyRect(buffer, PX, PY, kCell, kCell, g.pic.Chip, sx, sy, CopyMode::And);
}

void ShowPrice(Game& g, int price) {
  fillBox(g.Display[kScreen].px, 290, 206, 318, 222, kBlack);
  Locate(g, kScreen, 288, 208, long(price));
}

}  // namespace mof
