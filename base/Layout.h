#pragma once
// The one layout of the game: the screen, the window around it, the office's
// windows and panels, and every box a text is written in. The drawing, the
// texts (and their fit check), the platforms and the page read it here; the
// page through a script the build writes from it.
#include "base/Surface.h"

namespace mof {

// The game's picture, and the window that shows it with a black margin.
constexpr int kScreenW = 768, kScreenH = 576;
constexpr int kWindowW = 800, kWindowH = 600;
constexpr int kMarginX = (kWindowW - kScreenW) / 2, kMarginY = (kWindowH - kScreenH) / 2;

// The rightmost column of r.
constexpr int lastColumn(const Rect& r) { return r.x + r.w - 1; }

// The office's five windows, in 32-pixel tiles from corner to corner.
struct TileArea {
  int left, top, right, bottom;
};
constexpr TileArea kCompanyWindow{1, 1, 7, 8};
constexpr TileArea kFieldWindow{8, 1, 22, 8};
constexpr TileArea kWorkWindow{1, 9, 5, 13};  // the acting employee
constexpr TileArea kWaitingWindow{6, 9, 22, 13};
constexpr TileArea kCardWindow{1, 14, 22, 16};

// The panels with text, each redrawn as a whole.
constexpr Rect kCompanyPanel{100, 50, 140, 100};  // funds, feed, score and day
constexpr Rect kCounters{100, 50, 140, 70};       // funds, feed and score
constexpr Rect kEstimatePanel{50, 150, 190, 40};
constexpr Rect kMessageWindow{56, 190, 176, 50};
constexpr Rect kStaminaLine{50, 240, 190, 30};

// Where a text stands: its first line's box at (x, y), the next lines `step`
// lower, its ink ending at `right` or before, in `points` and normal or bold
// weight. A text with a dark edge is written black one pixel to the left
// first. right < x: no box (the window title).
struct TextBox {
  int x, y, right, points;
  bool bold;
  int step = 0;
  constexpr int width() const { return right - x + 1; }
  constexpr int lineY(int line) const { return y + line * step; }
};

// Cut at the message window's edge.
constexpr TextBox kMessageText{65, 200, lastColumn(kMessageWindow), 10, false, 15};
constexpr TextBox kEstimateText{61, 150, lastColumn(kEstimatePanel), 11, true, 15};
// Funds, feed, score and the day's line, in the company panel.
constexpr TextBox kFiguresText{111, 60, lastColumn(kCompanyPanel), 11, true, 20};
constexpr int kDayLine = 3;
// The labels of funds, feed and score, ending before the figures.
constexpr TextBox kLabelText{61, 61, 104, 10, true, 20};
constexpr TextBox kStaminaText{60, 250, lastColumn(kStaminaLine), 11, true};
constexpr TextBox kNoBox{0, 0, -1, 0, false};

}  // namespace mof
