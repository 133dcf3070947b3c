/*
 * Draws into a surface's pixel words and tells the surface which part it touched. Copies and fills
 * clip their block once up front, while lines and circles let setPixel drop each outside pixel.
 * Each then hands a clipped rectangle to changed(), and on a tracked surface ChangedArea::add
 * merges these so that they fit its fixed slots.
 */
#include "base/Surface.h"

#include <algorithm>
#include <cstdlib>

namespace mof {

namespace {

Rect unite(Rect a, Rect b) {
  int x1 = std::min(a.x, b.x), y1 = std::min(a.y, b.y);
  int x2 = std::max(a.x + a.w, b.x + b.w), y2 = std::max(a.y + a.h, b.y + b.h);
  return {x1, y1, x2 - x1, y2 - y1};
}

long area(Rect r) { return long(r.w) * r.h; }

bool touches(Rect a, Rect b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

}  // namespace

void ChangedArea::add(Rect r) {
  if (r.empty()) return;
  for (int i = 0; i < count_; ++i) {
    Rect u = unite(rects_[i], r);
    // Merging must not cover more than the two do apart: two 10 x 10 squares side by side unite to
    // 200 <= 200 and merge, while two meeting at a corner would need 400 and stay separate.
    if (touches(rects_[i], r) && area(u) <= area(rects_[i]) + area(r)) {
      // The last rectangle fills the gap, so order is not kept. The union goes through add again
      // because it may now reach others; one rectangle fewer each time ends the recursion.
      rects_[i] = rects_[--count_];
      add(u);
      return;
    }
  }
  if (count_ < kSlots) {
    rects_[count_++] = r;
    return;
  }
  // No slot left: merge with the rectangle that grows least.
  int best = 0;
  long bestGrowth = -1;
  for (int i = 0; i < count_; ++i) {
    long growth = area(unite(rects_[i], r)) - area(rects_[i]);
    if (bestGrowth < 0 || growth < bestGrowth) best = i, bestGrowth = growth;
  }
  Rect u = unite(rects_[best], r);
  // This frees a slot, so the nested add can store the union if it merges no further.
  rects_[best] = rects_[--count_];
  add(u);
}

void Surface::resize(int w, int h, Pixels pixels) {
  w_ = w;
  h_ = h;
  kept_ = pixels == Pixels::Kept;
  // Old contents are lost even at an unchanged size: kept pixels all become 0, black. Without them
  // the vector is empty, so row() and pixel() must not be used.
  px_.assign(kept_ ? size_t(w) * h : 0, 0);
}

Rect clipTo(const Surface& s, Rect r) {
  int x1 = std::max(r.x, 0), y1 = std::max(r.y, 0);
  int x2 = std::min(r.x + r.w, s.width()), y2 = std::min(r.y + r.h, s.height());
  if (x2 <= x1 || y2 <= y1) return {};
  return {x1, y1, x2 - x1, y2 - y1};
}

void copyRect(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, CopyMode mode) {
  if (!dst.keepsPixels() || !src.keepsPixels()) return;
  // The part of the w x h block that lies inside both surfaces.
  int x0 = std::max({0, -sx, -dx}), x1 = std::min({w, src.width() - sx, dst.width() - dx});
  int y0 = std::max({0, -sy, -dy}), y1 = std::min({h, src.height() - sy, dst.height() - dy});
  if (x1 <= x0 || y1 <= y0) return;
  int n = x1 - x0;
  for (int row = y0; row < y1; ++row) {
    const uint32_t* s = src.row(sy + row) + sx + x0;
    uint32_t* d = dst.row(dy + row) + dx + x0;
    switch (mode) {
      case CopyMode::Copy:
        std::copy(s, s + n, d);
        break;
      case CopyMode::And:
        for (int i = 0; i < n; ++i) d[i] &= s[i];
        break;
      case CopyMode::Or:
        for (int i = 0; i < n; ++i) d[i] |= s[i];
        break;
    }
  }
  dst.changed({dx + x0, dy + y0, n, y1 - y0});
}

void fillBox(Surface& s, int x1, int y1, int x2, int y2, Rgb c) {
  if (!s.keepsPixels()) return;
  // Both corners count, hence the + 1: from 3 to 5 is three columns.
  Rect r = clipTo(s, {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1});
  if (r.empty()) return;
  uint32_t p = c.packed();
  for (int y = r.y; y < r.y + r.h; ++y) std::fill(s.row(y) + r.x, s.row(y) + r.x + r.w, p);
  s.changed(r);
}

namespace {

// A square pen of the given width, centred on (x, y); even widths lean
// towards the bottom right.
void pen(Surface& s, int x, int y, uint32_t p, int width) {
  // Width 2 gives lo 0 and covers 0 to 1; width 3 gives -1 and covers -1 to 1.
  int lo = -(width - 1) / 2;
  for (int dy = lo; dy < lo + width; ++dy)
    for (int dx = lo; dx < lo + width; ++dx) s.setPixel(x + dx, y + dy, p);
}

Rect penBounds(int x1, int y1, int x2, int y2, int width) {
  int lo = -(width - 1) / 2;
  return {std::min(x1, x2) + lo, std::min(y1, y2) + lo, std::abs(x2 - x1) + width, std::abs(y2 - y1) + width};
}

}  // namespace

void drawLine(Surface& s, int x1, int y1, int x2, int y2, Rgb c, int width) {
  if (!s.keepsPixels()) return;
  uint32_t p = c.packed();
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (int x = x1, y = y1;;) {
    pen(s, x, y, p, width);
    if (x == x2 && y == y2) break;
    int e2 = 2 * err;
    // Both tests use the same e2, so one round can step diagonally: (0, 0) to (4, 2) passes (1,
    // 1), (2, 1) and (3, 2).
    if (e2 >= dy) err += dy, x += stepX;
    if (e2 <= dx) err += dx, y += stepY;
  }
  s.changed(clipTo(s, penBounds(x1, y1, x2, y2, width)));
}

void drawBox(Surface& s, int x1, int y1, int x2, int y2, Rgb c, int width) {
  drawLine(s, x1, y1, x2, y1, c, width);
  drawLine(s, x2, y1, x2, y2, c, width);
  drawLine(s, x2, y2, x1, y2, c, width);
  drawLine(s, x1, y2, x1, y1, c, width);
}

void drawCircle(Surface& s, int cx, int cy, int r, Rgb c, int width) {
  if (!s.keepsPixels()) return;
  uint32_t p = c.packed();
  auto plot8 = [&](int x, int y) {
    const int pts[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
    for (const auto& q : pts) pen(s, cx + q[0], cy + q[1], p, width);
  };
  // Midpoint circle.
  for (int x = r, y = 0, err = 1 - r; x >= y; ++y) {
    plot8(x, y);
    // A negative err keeps x, otherwise x moves in by one: r = 3 plots (3, 0), (3, 1) and (2, 2),
    // then y passes x and the loop ends.
    if (err < 0) {
      err += 2 * y + 3;
    } else {
      err += 2 * (y - x) + 5;
      --x;
    }
  }
  s.changed(clipTo(s, penBounds(cx - r, cy - r, cx + r, cy + r, width)));
}

}  // namespace mof
