#include <string>

#include "gfx/Panels.h"
#include "gfx/Primitives.h"
#include "gfx/Redraw.h"

namespace mof {

namespace {

constexpr Rect kCompanyPanel{100, 50, 140, 100};
constexpr Rect kCounters{100, 50, 140, 70};
constexpr Rect kStaminaLine{50, 240, 190, 30};
constexpr int kFigureX = 110;
constexpr int kFundsY = 60, kEsaY = 80, kScoreY = 100, kDayY = 120;

// Funds, feed, score and, when given, the day: black at x, the face at x + 1.
void writeFigures(Game& g, const std::string* dayText) {
  const GameState& st = g.st;
  MojiSyu(g, 1, 11, 1, kBlack);
  Locate(g, 1, kFigureX, kFundsY, long(st.Funds));
  Locate(g, 1, kFigureX, kEsaY, long(st.Esa));
  Locate(g, 1, kFigureX, kScoreY, long(st.Score));
  if (dayText) Locate(g, 1, kFigureX, kDayY, *dayText);
  MojiSyu(g, 1, 11, 1, st.ColWhite);
  Locate(g, 1, kFigureX + 1, kEsaY, long(st.Esa));
  Locate(g, 1, kFigureX + 1, kScoreY, long(st.Score));
  if (dayText) Locate(g, 1, kFigureX + 1, kDayY, *dayText);
  if (st.Funds < 0) MojiSyu(g, 1, 11, 1, st.ColPeach);
  Locate(g, 1, kFigureX + 1, kFundsY, long(st.Funds));
}

std::string staminaText(const GameState& st) {
  const int e = st.actor();
  return st.JName[e] + " :  " + std::to_string(st.HP[e]) + " / " + std::to_string(st.HPMax[e]);
}

}  // namespace

void KaisyaStHyouji(Game& g) {
  const std::string day = std::to_string(g.st.Day) + "日目";
  restoreArea(g, kCompanyPanel);
  writeFigures(g, &day);
  presentArea(g, kCompanyPanel);
}

void Doram(Game& g) {
  restoreArea(g, kCounters);
  writeFigures(g, nullptr);
  presentArea(g, kCounters);
}

void HPHyouji(Game& g) {
  const std::string text = staminaText(g.st);
  restoreArea(g, kStaminaLine);
  MojiSyu(g, 1, 11, 1, kBlack);
  Locate(g, 1, 59, 250, text);
  MojiSyu(g, 1, 11, 1, g.st.ColWhite);
  Locate(g, 1, 60, 250, text);
  presentArea(g, kStaminaLine);
}

}  // namespace mof
