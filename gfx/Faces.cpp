/*
 * Composes the row of faces on the composition buffer and animates a change of employee on the
 * screen. Jsizumu sinks the working face; Jnagare slides the waiting ones left, copying from the
 * row composed earlier, and then composes it anew from JTurn. JTurn must therefore index the
 * arriving employee by then.
 */
#include "gfx/Faces.h"

#include "gfx/Panels.h"
#include "gfx/Primitives.h"

namespace mof {

namespace {

constexpr int kWorkTileX = 2, kFaceTileY = 10;
constexpr Rect kWorkPlace{kWorkX, kFaceY, kFaceSize, kFaceSize};
constexpr Rect kFacesBand{50, 310, 660, 110};
constexpr int kFaceBottom = kFaceY + kFaceSize;

// The face's top rows stand on the place's lower edge at 416: 90 rows start at y 326, 10 rows at
// 406.
void showFaceTop(Game& g, int face, int rows) {
  restoreArea(g, kWorkPlace);
  copyRect(g.Display[kBuffer].px, kWorkX, kFaceBottom - rows, kFaceSize, rows, g.pic.FaceP[face], 0, 0);
  presentArea(g, kWorkPlace);
}

// The left `off` columns of the arriving face end at the working place's
// right edge; the rest of the row follows them to the left.
void slideRow(Game& g, int off) {
  Surface& screen = g.Display[kScreen].px;
  const Surface& buffer = g.Display[kBuffer].px;
  const int firstWaiting = waitingX(1), secondWaiting = waitingX(2);
  copyRect(screen, kWorkX + kFaceSize - off, kFaceY, off, kFaceSize, buffer, firstWaiting, kFaceY);
  copyRect(screen, secondWaiting - off, kFaceY, 394, kFaceSize, buffer, secondWaiting, kFaceY);
}

}  // namespace

void composeFaceRow(Game& g, int first) {
  const GameState& st = g.st;
  MojiSyu(g, kBuffer, 10, 1, kBlack);
  PutFace(g, kBuffer, kWorkTileX, kFaceTileY, st.JOrder[first]);
  for (int d = 1; first + d < kPlaces; ++d) {
    const int e = st.JOrder[first + d];
    // Tile 3 * d + 4 matches waitingX(d): place 1 gives tile 7, pixel 224.
    PutFace(g, kBuffer, 3 * d + 4, kFaceTileY, e);
    Locate(g, kBuffer, waitingX(d), kFaceY + 3, long(st.HP[e]));
  }
}

// A larger d shows less: d = 80 puts the top 16 rows at y 400.
void showFaceRising(Game& g, int x, int d) {
  copyRect(g.Display[kScreen].px, x, kFaceY + d, kFaceSize, kFaceSize - d, g.Display[kBuffer].px, x, kFaceY);
}

void Jsizumu(Game& g) {
  const int e = g.st.actor();
  for (int rows = 90; rows >= 10; rows -= 16) {
    showFaceTop(g, e, rows);
    Ueito(g, 30);
  }
  restoreArea(g, kWorkPlace);
  presentArea(g, kWorkPlace);
}

void Jnagare(Game& g) {
  for (int off = 10; off <= 90; off += 16) {
    slideRow(g, off);
    Ueito(g, 20);
  }
  restoreArea(g, kFacesBand);
  composeFaceRow(g, g.st.JTurn);
  presentArea(g, kFacesBand);
}

}  // namespace mof
