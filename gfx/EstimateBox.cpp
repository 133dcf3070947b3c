/*
 * Redraws the estimate box on the composition buffer, black text first and white over it one pixel
 * to the right, then copies it to the screen and stores the lines in shownEstimate.
 */
#include "gfx/EstimateBox.h"

#include "gfx/Primitives.h"
#include "gfx/Redraw.h"

namespace mof {

namespace {

void writeLines(Game& g, int x, Rgb colour, const std::array<std::string, 2>& lines) {
  const TextBox& box = kEstimateText;
  MojiSyu(g, kBuffer, box.points, box.bold, colour);
  Locate(g, kBuffer, x, box.lineY(0), lines[0]);
  Locate(g, kBuffer, x, box.lineY(1), lines[1]);
}

}  // namespace

void drawEstimate(Game& g, const std::array<std::string, 2>& lines) {
  restoreArea(g, kEstimatePanel);
  writeLines(g, kEstimateText.x - 1, kBlack, lines);
  writeLines(g, kEstimateText.x, g.st.ColWhite, lines);
  presentArea(g, kEstimatePanel);
  g.shownEstimate = lines;
}

}  // namespace mof
