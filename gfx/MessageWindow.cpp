/*
 * Shows the acting employee's two lines in the message window, places faces and tests whether a
 * pixel lies on the window. MesHyouji presents the lines, then keeps them in shownMessage and
 * passes them to the platform.
 */
#include "gfx/Panels.h"
#include "gfx/Places.h"
#include "gfx/Primitives.h"
#include "gfx/Redraw.h"

namespace mof {

// With its white outline, one pixel beyond the redraw rectangle.
bool onMessageWindow(int x, int y) {
  const Rect& r = kMessageWindow;
  return x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h;
}

// PX and PY count 32-pixel tiles, so a 96-pixel face covers three by three.
void PutFace(Game& g, int PA, int PX, int PY, int PB) {
  copyRect(g.Display[PA].px, 32 * PX, 32 * PY, kFaceSize, kFaceSize, g.pic.FaceP[PB], 0, 0);
}

void MesHyouji(Game& g, int PA) {
  const auto& lines = g.st.JMes[g.st.actor()][PA];
  restoreArea(g, kMessageWindow);
  const TextBox& box = kMessageText;
  MojiSyu(g, kBuffer, box.points, box.bold, g.st.ColBrown);
  Locate(g, kBuffer, box.x, box.lineY(0), lines[0]);
  Locate(g, kBuffer, box.x, box.lineY(1), lines[1]);
  presentArea(g, kMessageWindow);
  g.shownMessage = lines;
  g.pf.said(lines);
}

}  // namespace mof
