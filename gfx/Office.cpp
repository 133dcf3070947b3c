#include "gfx/Office.h"

#include "gfx/Primitives.h"

namespace mof {

namespace {

constexpr int kBase = 2;
constexpr int kLastCol = 23, kLastRow = 17;

// Cells of a 3x3 tile set: the corners, the edges and the middle.
struct FrameSet {
  int topLeft, top, topRight, left, middle, right, bottomLeft, bottom, bottomRight;
};
constexpr FrameSet kOuter{0, 1, 2, 6, 7, 8, 12, 13, 14};
constexpr FrameSet kWindow{3, 4, 5, 9, 10, 11, 15, 16, 17};

// Tiles (PX, PY)-(PXX, PYY) of the base layer with a frame set: middle,
// edges, then the corners on top.
void tileFrame(Game& g, const FrameSet& f, int PX, int PY, int PXX, int PYY) {
  for (int tx = PX + 1; tx < PXX; ++tx)
    for (int ty = PY + 1; ty < PYY; ++ty) PutChip(g, kBase, tx, ty, f.middle);
  for (int tx = PX + 1; tx < PXX; ++tx) {
    PutChip(g, kBase, tx, PY, f.top);
    PutChip(g, kBase, tx, PYY, f.bottom);
  }
  for (int ty = PY + 1; ty < PYY; ++ty) {
    PutChip(g, kBase, PX, ty, f.left);
    PutChip(g, kBase, PXX, ty, f.right);
  }
  PutChip(g, kBase, PX, PY, f.topLeft);
  PutChip(g, kBase, PXX, PY, f.topRight);
  PutChip(g, kBase, PX, PYY, f.bottomLeft);
  PutChip(g, kBase, PXX, PYY, f.bottomRight);
}

}  // namespace

void Dodai(Game& g) { tileFrame(g, kOuter, 0, 0, kLastCol, kLastRow); }

void MakeWaku(Game& g, int PX, int PY, int PXX, int PYY) { tileFrame(g, kWindow, PX, PY, PXX, PYY); }

}  // namespace mof
