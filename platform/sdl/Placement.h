#pragma once
// Where the game's picture sits: in the window, with its black margin, at a
// whole-number scale that fits the screen; or in fullscreen, as large as
// whole numbers allow, centred on black.
#include <optional>

namespace mof {

struct Size {
  int w = 0, h = 0;
};

// The picture, every pixel a scale x scale square, with its top-left corner
// at (left, top) of the window.
struct Placement {
  int scale = 1, left = 0, top = 0;
  bool operator==(const Placement&) const = default;
  // True when window pixel (x, y) shows the picture.
  bool onPicture(int x, int y) const;
};

constexpr int kPictureW = 768, kPictureH = 576;
constexpr int kWindowW = 800, kWindowH = 600, kMarginX = 16, kMarginY = 12;
constexpr int kLargestWindowScale = 4;
// Room left free around the window on each side of the usable desktop.
constexpr int kDesktopMargin = 40;

// The scale of the window: the one asked for, or the largest from 1 to 4
// whose window fits in the usable desktop, whichever is smaller; at least 1.
int windowScale(std::optional<int> asked, Size usableDesktop);

// The window of scale s and the picture on it.
Size windowSize(int scale);
Placement windowPlacement(int scale);

// The picture at the largest whole-number scale that fits the screen,
// centred (scale 1 when not even that fits).
Placement fullscreenPlacement(Size screen);

}  // namespace mof
