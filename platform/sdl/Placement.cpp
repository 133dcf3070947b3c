/*
 * Works out whole-number scales and offsets for the picture from sizes alone, keeping no state.
 */
#include "platform/sdl/Placement.h"

#include <algorithm>

namespace mof {

bool Placement::onPicture(int x, int y) const {
  return x >= left && x < left + kPictureW * scale && y >= top && y < top + kPictureH * scale;
}

int windowScale(std::optional<int> asked, Size usableDesktop) {
  int fits = 1;
  for (int s = 2; s <= kLargestWindowScale; ++s) {
    Size w = windowSize(s);
    // On a 2560x1400 desktop, scale 2 needs 1680x1280 and fits; scale 3 needs 2480x1880 and does
    // not.
    if (w.w + 2 * kDesktopMargin <= usableDesktop.w && w.h + 2 * kDesktopMargin <= usableDesktop.h) fits = s;
  }
  return asked ? std::clamp(*asked, 1, fits) : fits;
}

Size windowSize(int scale) { return {kWindowW * scale, kWindowH * scale}; }

Placement windowPlacement(int scale) { return {scale, kMarginX * scale, kMarginY * scale}; }

Placement fullscreenPlacement(Size screen) {
  // 1920x1080 gives min(2, 1) = 1, left 576 and top 252. On a smaller screen the offsets turn
  // negative.
  int scale = std::max(1, std::min(screen.w / kPictureW, screen.h / kPictureH));
  return {scale, (screen.w - kPictureW * scale) / 2, (screen.h - kPictureH * scale) / 2};
}

}  // namespace mof
