#pragma once
// Where the game's picture sits: in the window, with its black margin, at a
// whole-number scale that fits the screen; or in fullscreen, as large as
// fits, centred on black. A picture larger than its place is shown reduced:
// first enlarged by a whole number (every pixel a square), then smoothly
// brought down to the size that fits, so that every pixel keeps almost the
// same size.
#include <optional>

#include "base/Layout.h"

namespace mof {

// The picture is the game's screen (base/Layout.h).
constexpr int kPictureW = kScreenW, kPictureH = kScreenH;
constexpr int kLargestWindowScale = 4;
// Room left free around the window on each side of the usable desktop.
constexpr int kDesktopMargin = 40;
// A whole-number scale is kept when it fills this much of what fits.
constexpr double kWholeScaleFill = 0.9;

// The picture, every pixel a scale x scale square, then shown as w x h with
// its top-left corner at (left, top) of the window.
struct Placement {
  int scale = 1, left = 0, top = 0;
  int w = kPictureW, h = kPictureH;
  bool operator==(const Placement&) const = default;
  // True when the squares are brought down to w x h.
  bool reduced() const { return w != kPictureW * scale || h != kPictureH * scale; }
  // True when window pixel (x, y) shows the picture.
  bool onPicture(int x, int y) const;
  // The picture's column and row shown at window pixel x or y; beside the
  // picture, columns and rows outside it.
  int pictureX(int x) const;
  int pictureY(int y) const;
};

// The picture at scale s and its place on a window of that scale.
Placement wholePlacement(int scale, int left, int top);

// The scale of the window: the one asked for, or the largest from 1 to 4
// whose window fits in the usable desktop, whichever is smaller; at least 1.
int windowScale(std::optional<int> asked, Size usableDesktop);

// The window of scale s on the usable desktop and the picture on it: reduced
// to fit when even scale 1 does not.
Size windowSize(int scale, Size usableDesktop);
Placement windowPlacement(int scale, Size usableDesktop);

// The picture as large as the screen allows with its shape kept, centred: a
// whole-number scale when it fills 90 % of that (or always, when only whole
// numbers are wanted), otherwise the next whole number reduced to fit; a
// screen smaller than the picture shows it reduced. step: a reduced size is
// kept to multiples of it (a page lays itself out in units that show only
// such sizes exactly).
Placement fullscreenPlacement(Size screen, bool wholeScalesOnly = false, int step = 1);

}  // namespace mof
