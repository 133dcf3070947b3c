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
  MakeWaku(g, 1, 1, 7, 8);     // company
  MakeWaku(g, 8, 1, 22, 8);    // field
  MakeWaku(g, 1, 9, 5, 13);    // acting employee
  MakeWaku(g, 6, 9, 22, 13);   // waiting employees
  MakeWaku(g, 1, 14, 22, 16);  // cards
}

void drawMessageWindow(Game& g) {
  DrawSurface& base = g.Display[kBase];
  fillBox(base.px, 56, 190, 232, 240, g.st.ColCream);
  drawBox(base.px, 56, 190, 232, 240, g.st.ColWhite, base.lineWidth);
  base.lineWidth = 1;
}

void drawGaugeTracks(Game& g) {
  DrawSurface& base = g.Display[kBase];
  for (int s = 0; s < kStages; ++s) {
    const int y = 32 * s + 73;
    fillBox(base.px, 355, y, 705, y + 14, kBlack);
    drawBox(base.px, 355, y, 705, y + 14, kWhite, base.lineWidth);
  }
}

void drawUnderlines(Game& g) {
  DrawSurface& base = g.Display[kBase];
  for (int y : {75, 95, 115}) drawLine(base.px, 55, y, 230, y, kBlack, base.lineWidth);
  for (int y : {76, 96, 116}) drawLine(base.px, 55, y, 230, y, kGrey, base.lineWidth);
}

void writeLabels(Game& g, int x, Rgb colour) {
  MojiSyu(g, kBase, 10, 1, colour);
  Locate(g, kBase, x, 61, label(g.st.language, Label::Funds));
  Locate(g, kBase, x, 81, label(g.st.language, Label::Feed));
  Locate(g, kBase, x, 101, label(g.st.language, Label::Score));
}

}  // namespace

void SyokiGamen(Game& g) {
  Dodai(g);
  drawWindows(g);
  Kage(g);
  drawMessageWindow(g);
  drawGaugeTracks(g);
  drawUnderlines(g);
  writeLabels(g, 60, kBlack);
  writeLabels(g, 61, kWhite);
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
