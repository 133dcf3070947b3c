#pragma once
// 24-bit pixel surfaces and the drawing operations of the game: rectangle
// copies (plain, AND, OR), lines, boxes and circles. Pixels are kept as
// 0x00RRGGBB words; everything outside a surface is ignored. A surface made
// with Pixels::None has its size but no pixels: drawing on it does nothing,
// for runs that show and save no picture.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/Rgb.h"

namespace mof {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  constexpr bool operator==(const Rect&) const = default;
};

struct Size {
  int w = 0, h = 0;
  bool operator==(const Size&) const = default;
};

// The rectangles of a surface that changed since they were last taken.
// A fixed number of slots; overlapping or crowded rectangles merge.
class ChangedArea {
 public:
  static constexpr int kSlots = 16;
  void add(Rect r);
  // Calls f(rect) for each changed rectangle and forgets them.
  template <class F>
  void take(F&& f) {
    for (int i = 0; i < count_; ++i) f(rects_[i]);
    count_ = 0;
  }
  int count() const { return count_; }

 private:
  std::array<Rect, kSlots> rects_{};
  int count_ = 0;
};

enum class Pixels { Kept, None };

class Surface {
 public:
  Surface() = default;
  Surface(int w, int h, Pixels pixels = Pixels::Kept) { resize(w, h, pixels); }
  void resize(int w, int h, Pixels pixels = Pixels::Kept);

  int width() const { return w_; }
  int height() const { return h_; }
  bool keepsPixels() const { return kept_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

  uint32_t pixel(int x, int y) const { return px_[std::size_t(y) * w_ + x]; }
  Rgb rgb(int x, int y) const { return Rgb::fromPacked(pixel(x, y)); }
  void setPixel(int x, int y, uint32_t p) {
    if (kept_ && contains(x, y)) px_[std::size_t(y) * w_ + x] = p;
  }
  uint32_t* row(int y) { return &px_[std::size_t(y) * w_]; }
  const uint32_t* row(int y) const { return &px_[std::size_t(y) * w_]; }

  // Change tracking, used for the visible surface only.
  void trackChanges() { tracked_ = true; }
  void changed(Rect r) {
    if (tracked_) changes_.add(r);
  }
  ChangedArea& changes() { return changes_; }

 private:
  int w_ = 0, h_ = 0;
  std::vector<uint32_t> px_;
  bool kept_ = true, tracked_ = false;
  ChangedArea changes_;
};

enum class CopyMode { Copy, And, Or };

// Clips r to the surface; returns the visible part.
Rect clipTo(const Surface& s, Rect r);

void copyRect(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
              CopyMode mode = CopyMode::Copy);
// Both end points drawn; width 1-3, the pen centred on the line.
void drawLine(Surface& s, int x1, int y1, int x2, int y2, Rgb c, int width = 1);
// The four sides, both corners included.
void drawBox(Surface& s, int x1, int y1, int x2, int y2, Rgb c, int width = 1);
// Every pixel with x1 <= x <= x2 and y1 <= y <= y2.
void fillBox(Surface& s, int x1, int y1, int x2, int y2, Rgb c);
void drawCircle(Surface& s, int cx, int cy, int r, Rgb c, int width = 1);

}  // namespace mof
