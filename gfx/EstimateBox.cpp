#include "gfx/EstimateBox.h"

#include "gfx/Primitives.h"
#include "gfx/Redraw.h"

namespace mof {

namespace {

constexpr Rect kEstimateBox{50, 150, 190, 40};

void writeLines(Game& g, int x, Rgb colour, const std::array<std::string, 2>& lines) {
  MojiSyu(g, kBuffer, 11, 1, colour);
  Locate(g, kBuffer, x, 150, lines[0]);
  Locate(g, kBuffer, x, 165, lines[1]);
}

}  // namespace

void drawEstimate(Game& g, const std::array<std::string, 2>& lines) {
  restoreArea(g, kEstimateBox);
  writeLines(g, 60, kBlack, lines);
  writeLines(g, 61, g.st.ColWhite, lines);
  presentArea(g, kEstimateBox);
  g.shownEstimate = lines;
}

}  // namespace mof
