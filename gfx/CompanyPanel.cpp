/*
 * Writes the company's figures and the acting employee's stamina line. A redraw restores its
 * rectangle on the composition buffer, writes the text in black, then in colour one pixel to the
 * right, and copies the rectangle to the screen. The black pass must come first, or the shadow
 * would cover the face. KaisyaStHyouji and Doram share writeFigures, but Doram leaves out the day.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "gfx/Panels.h"
#include "gfx/Primitives.h"
#include "gfx/Redraw.h"
#include "lang/Texts.h"

namespace mof {

namespace {

constexpr int kFigureX = kFiguresText.x - 1;
constexpr int kFundsY = kFiguresText.lineY(0), kEsaY = kFiguresText.lineY(1), kScoreY = kFiguresText.lineY(2),
              kDayY = kFiguresText.lineY(kDayLine);

// Short texts of the panels, formatted without allocating.
class LineText {
 public:
  template <class... Args>
  explicit LineText(const char* format, Args... args) {
    // snprintf returns the length the whole text would need, so a 120-character text gives 120 and
    // is cut to the 95 that fit; a negative result, an error, gives an empty text.
    const int n = std::snprintf(buf_.data(), buf_.size(), format, args...);
    len_ = n < 0 ? 0 : std::min(size_t(n), buf_.size() - 1);
  }
  // Points into this object, which must outlive the view.
  std::string_view view() const { return {buf_.data(), len_}; }

 private:
  std::array<char, 96> buf_{};
  size_t len_ = 0;
};

// Funds, feed, score and, when given, the day: black at x, the face at x + 1.
void writeFigures(Game& g, const std::string* dayText) {
  const GameState& st = g.st;
  MojiSyu(g, kBuffer, kFiguresText.points, kFiguresText.bold, kBlack);
  Locate(g, kBuffer, kFigureX, kFundsY, long(st.Funds));
  Locate(g, kBuffer, kFigureX, kEsaY, long(st.Esa));
  Locate(g, kBuffer, kFigureX, kScoreY, long(st.Score));
  if (dayText) Locate(g, kBuffer, kFigureX, kDayY, *dayText);
  MojiSyu(g, kBuffer, kFiguresText.points, kFiguresText.bold, st.ColWhite);
  Locate(g, kBuffer, kFigureX + 1, kEsaY, long(st.Esa));
  Locate(g, kBuffer, kFigureX + 1, kScoreY, long(st.Score));
  if (dayText) Locate(g, kBuffer, kFigureX + 1, kDayY, *dayText);
  // Funds come last because this changes the buffer's text style: placed earlier, the peach would
  // colour feed, score and day too.
  if (st.Funds < 0) MojiSyu(g, kBuffer, kFiguresText.points, kFiguresText.bold, st.ColPeach);
  Locate(g, kBuffer, kFigureX + 1, kFundsY, long(st.Funds));
}

LineText staminaText(const GameState& st) {
  const int e = st.actor();
  return LineText(kStaminaFormat, st.JName[e].c_str(), int(st.HP[e]), int(st.HPMax[e]));
}

}  // namespace

void KaisyaStHyouji(Game& g) {
  const std::string day = dayText(g.st.language, g.st.Day);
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
  const LineText text = staminaText(g.st);
  restoreArea(g, kStaminaLine);
  const TextBox& box = kStaminaText;
  MojiSyu(g, kBuffer, box.points, box.bold, kBlack);
  Locate(g, kBuffer, box.x - 1, box.y, text.view());
  MojiSyu(g, kBuffer, box.points, box.bold, g.st.ColWhite);
  Locate(g, kBuffer, box.x, box.y, text.view());
  presentArea(g, kStaminaLine);
}

}  // namespace mof
