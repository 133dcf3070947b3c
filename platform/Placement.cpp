/*
 * Computes the window's size, the picture's place in it and the fullscreen layout. Both modes
 * reduce through fitted: the window functions when the scaled window exceeds the desktop,
 * fullscreenPlacement as its starting point. pictureX and pictureY go the other way, from window
 * pixels back to picture pixels.
 */
#include "platform/Placement.h"

#include <algorithm>
#include <cmath>

namespace mof {

namespace {

// Rounds down below zero too, for a positive b: -1 over 2 gives -((1 + 1) / 2) = -1. Plain
// division would give 0 and take a pixel beside the picture for its first column.
int floorDiv(long a, long b) { return int(a >= 0 ? a / b : -((-a + b - 1) / b)); }

// The picture's size w x h when it is brought to fit `room` with its shape kept.
Size fitted(Size room, int w, int h) {
  // A 200 x 100 picture in a 100 x 100 room: 10000 <= 20000, so the width binds and the result is
  // 100 x 50.
  if (long(room.w) * h <= long(room.h) * w) return {room.w, std::max(1, int(long(room.w) * h / w))};
  return {std::max(1, int(long(room.h) * w / h)), room.h};
}

}  // namespace

bool Placement::onPicture(int x, int y) const { return x >= left && x < left + w && y >= top && y < top + h; }

int Placement::pictureX(int x) const { return floorDiv(long(x - left) * kPictureW, w); }

int Placement::pictureY(int y) const { return floorDiv(long(y - top) * kPictureH, h); }

Placement wholePlacement(int scale, int left, int top) {
  return {scale, left, top, kPictureW * scale, kPictureH * scale};
}

int windowScale(std::optional<int> asked, Size usableDesktop) {
  int fits = 1;
  for (int s = 2; s <= kLargestWindowScale; ++s) {
    Size w = windowSize(s, usableDesktop);
    // A scale too big for the desktop comes back reduced until it fills one side, so the margin
    // test turns it down.
    if (w.w + 2 * kDesktopMargin <= usableDesktop.w && w.h + 2 * kDesktopMargin <= usableDesktop.h) fits = s;
  }
  return asked ? std::clamp(*asked, 1, fits) : fits;
}

Size windowSize(int scale, Size usableDesktop) {
  Size whole{kWindowW * scale, kWindowH * scale};
  if (whole.w <= usableDesktop.w && whole.h <= usableDesktop.h) return whole;
  return fitted(usableDesktop, whole.w, whole.h);
}

Placement windowPlacement(int scale, Size usableDesktop) {
  Size window = windowSize(scale, usableDesktop);
  if (window == Size{kWindowW * scale, kWindowH * scale})
    return wholePlacement(scale, kMarginX * scale, kMarginY * scale);
  // The margin shrinks with the picture.
  int left = kMarginX * window.w / kWindowW, top = kMarginY * window.h / kWindowH;
  return {scale, left, top, window.w - 2 * left, window.h - 2 * top};
}

Placement fullscreenPlacement(Size screen, bool wholeScalesOnly, int step) {
  // With step 8, 1003 becomes 1000; a value below step becomes step itself.
  auto down = [step](int v) { return std::max(step, v - v % step); };
  const Size fitting = fitted(screen, kPictureW, kPictureH), fits{down(fitting.w), down(fitting.h)};
  int whole = std::min(screen.w / kPictureW, screen.h / kPictureH);
  bool keepWhole = whole >= 1 && (wholeScalesOnly || kPictureW * whole >= kWholeScaleFill * fits.w);
  Placement p =
      keepWhole ? wholePlacement(whole, 0, 0) : Placement{std::max(whole + 1, 1), 0, 0, fits.w, fits.h};
  p.left = (screen.w - p.w) / 2;
  p.top = (screen.h - p.h) / 2;
  return p;
}

}  // namespace mof
