/*
 * Draws five rings directly on the screen, radius 5 to 25, with a pause after each. The
 * composition buffer is left untouched, so copying the field back from it removes the rings.
 */
#include "gfx/RingBurst.h"

namespace mof {

namespace {

// At radius 25 the largest components are 235, 245 and 250, so they still fit a byte.
Rgb ringColour(RingStyle style, int r) {
  switch (style) {
    case RingStyle::Training:
      return {uint8_t(4 * r + 20), uint8_t(5 * r + 30), uint8_t(7 * r + 60)};
    case RingStyle::Incubating:
      return {uint8_t(5 * r + 120), uint8_t(5 * r + 40), uint8_t(6 * r + 20)};
    case RingStyle::Feeding:
      break;
  }
  return {uint8_t(10 * r), uint8_t(8 * r), uint8_t(6 * r)};
}

int ringWait(RingStyle style) { return style == RingStyle::Training ? 30 : 20; }

}  // namespace

void drawRingBurst(Game& g, RingStyle style, int x, int y) {
  DrawSurface& screen = g.Display[kScreen];
  for (int r = 5; r <= 25; r += 5) {
    drawCircle(screen.px, 330 + x, 80 + y, r, ringColour(style, r), screen.lineWidth);
    Ueito(g, ringWait(style));
  }
  copyRect(screen.px, 272, 50, 448, 220, g.Display[kBuffer].px, 272, 50);
}

}  // namespace mof
