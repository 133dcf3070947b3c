/*
 * Paints the complete office screen in one pass. The fixed parts, such as window frames, gauge
 * tracks and labels, are drawn on kBase, which Tunagi then takes to kBuffer and kScreen. The calls
 * after that add what depends on the state of the game, so they must follow the two Tunagi calls.
 */
#include "app/App.h"
#include "gfx/Field.h"
#include "gfx/Office.h"
#include "gfx/Panels.h"
#include "gfx/Primitives.h"
#include "gfx/Redraw.h"
#include "lang/Texts.h"
#include "sim/Estimate.h"
#include "sim/Turns.h"
#include "state/Messages.h"

namespace mof {

namespace {

constexpr Rgb kGrey{128, 128, 128}, kWhite{255, 255, 255};

void drawWindows(Game& g) {
  for (const TileArea& w : {kCompanyWindow, kFieldWindow, kWorkWindow, kWaitingWindow, kCardWindow})
    MakeWaku(g, w.left, w.top, w.right, w.bottom);
}

void drawMessageWindow(Game& g) {
  DrawSurface& base = g.Display[kBase];
  // With its white outline, one pixel beyond the redraw rectangle.
  const Rect& r = kMessageWindow;
  fillBox(base.px, r.x, r.y, r.x + r.w, r.y + r.h, g.st.ColCream);
  drawBox(base.px, r.x, r.y, r.x + r.w, r.y + r.h, g.st.ColWhite, base.lineWidth);
  // The gauge tracks and underlines drawn later take their width from this surface, so
  // drawMessageWindow has to come before them.
  base.lineWidth = 1;
}

void drawGaugeTracks(Game& g) {
  DrawSurface& base = g.Display[kBase];
  for (int s = 0; s < kStages; ++s) {
    // Each stage's track lies 32 pixels below the last: stage 0 spans y = 73 to 87, stage 1 y =
    // 105 to 119.
    const int y = 32 * s + 73;
    fillBox(base.px, 355, y, 705, y + 14, kBlack);
    drawBox(base.px, 355, y, 705, y + 14, kWhite, base.lineWidth);
  }
}

void drawUnderlines(Game& g) {
  DrawSurface& base = g.Display[kBase];
  for (int y : {75, 95, 115}) drawLine(base.px, 55, y, 230, y, kBlack, base.lineWidth);
  // A grey line directly under each black one.
  for (int y : {76, 96, 116}) drawLine(base.px, 55, y, 230, y, kGrey, base.lineWidth);
}

void writeLabels(Game& g, int x, Rgb colour) {
  const TextBox& box = kLabelText;
  MojiSyu(g, kBase, box.points, box.bold, colour);
  Locate(g, kBase, x, box.lineY(0), label(g.st.language, Label::Funds));
  Locate(g, kBase, x, box.lineY(1), label(g.st.language, Label::Feed));
  Locate(g, kBase, x, box.lineY(2), label(g.st.language, Label::Score));
}

}  // namespace

void SyokiGamen(Game& g) {
  Dodai(g);
  drawWindows(g);
  Kage(g);
  drawMessageWindow(g);
  drawGaugeTracks(g);
  drawUnderlines(g);
  // The black copy, one pixel to the left, must come first so that the white text lies over it and
  // keeps a dark edge.
  writeLabels(g, kLabelText.x - 1, kBlack);
  writeLabels(g, kLabelText.x, kWhite);
  Tunagi(g, kBase, kBuffer);
  Tunagi(g, kBase, kScreen);
  StHyouji(g);
  PutMofu(g, 0);
  CardHyouji(g);
  KerHyouji(g);
  KaisyaStHyouji(g);
  NewFace(g);
  HPHyouji(g);
  Mitumori(g, g.st.Card[0]);
  MesHyouji(g, SitGreeting);
}

}  // namespace mof
