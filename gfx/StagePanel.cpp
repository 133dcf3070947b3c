/*
 * Redraws a stage's head count and its bar on the composition buffer, then presents the line. The
 * count is written three times, offset by BarDir in BarColor's colours, so the last pass lies on
 * top.
 */
#include "gfx/Panels.h"
#include "gfx/Primitives.h"
#include "gfx/Redraw.h"

namespace mof {

namespace {

constexpr int kCountX = 320, kBarX = 356;

// Right alignment of the head count by its number of digits.
int countOffset(int count) {
  // Nine pixels per missing digit: 7 shifts by 18, 42 by 9.
  if (count < 10) return 18;
  if (count <= 99) return 9;
  return 0;
}

}  // namespace

void StByouga(Game& g, int PXX) {
  const int top = 32 * PXX + 65;
  const Rect line{kCountX, top, 400, 30};
  const int count = g.st.StageCount[PXX];
  restoreArea(g, line);
  const int x = kCountX + countOffset(count);
  for (int i = 0; i < 3; ++i) {
    MojiSyu(g, kBuffer, 11, 1, g.st.BarColor[i]);
    Locate(g, kBuffer, x + g.st.BarDir[i], top + 9, long(count));
  }
  // Multiplying first keeps the fraction: 41 heads give 287 / 4 = 71 pixels.
  if (count > 0)
    fillBox(g.Display[kBuffer].px, kBarX, top + 9, kBarX + count * 7 / 4, top + 21, g.st.ColPeach);
  presentArea(g, line);
}

void StHyouji(Game& g) {
  for (int s = 0; s < kStages; ++s) StByouga(g, s);
}

}  // namespace mof
