#include "gfx/Panels.h"
#include "gfx/Places.h"
#include "gfx/Primitives.h"
#include "gfx/Redraw.h"

namespace mof {

namespace {

constexpr int kTextX = 65, kLine0Y = 200, kLine1Y = 215;

}  // namespace

// With its white outline, one pixel beyond the redraw rectangle.
bool onMessageWindow(int x, int y) {
  const Rect& r = kMessageWindow;
  return x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h;
}

void PutFace(Game& g, int PA, int PX, int PY, int PB) {
  copyRect(g.Display[PA].px, 32 * PX, 32 * PY, kFaceSize, kFaceSize, g.pic.FaceP[PB], 0, 0);
}

void MesHyouji(Game& g, int PA) {
  const auto& lines = g.st.JMes[g.st.actor()][PA];
  restoreArea(g, kMessageWindow);
  MojiSyu(g, kBuffer, 10, 0, g.st.ColBrown);
  Locate(g, kBuffer, kTextX, kLine0Y, lines[0]);
  Locate(g, kBuffer, kTextX, kLine1Y, lines[1]);
  presentArea(g, kMessageWindow);
  g.shownMessage = lines;
  g.pf.said(lines);
}

}  // namespace mof
