#include "base/Reduction.h"

#include <algorithm>

namespace mof {

namespace {

constexpr int kWhole = 256;  // the weights of one new pixel, along one direction

}  // namespace

// New pixel j covers [j * from, (j + 1) * from) and old pixel i covers
// [i * to, (i + 1) * to), both counted in 1/(from * to) of the picture, from
// counted in enlarged pixels; the weights of the enlarged pixels of one old
// pixel are then added up.
Reduction::Axis::Axis(int from, int to, int enlarged) {
  from *= enlarged;
  for (int j = 0; j < to; ++j) {
    const long begin = long(j) * from, end = begin + from;
    const int i0 = int(begin / to), i1 = int((end - 1) / to);
    std::vector<uint16_t> each;
    int given = 0;
    for (int i = i0; i <= i1; ++i) {
      long overlap = std::min(long(i + 1) * to, end) - std::max(long(i) * to, begin);
      each.push_back(uint16_t((overlap * kWhole + from / 2) / from));
      given += each.back();
    }
    // The weights add up to exactly one: a flat colour stays that colour.
    auto heaviest = std::max_element(each.begin(), each.end());
    *heaviest = uint16_t(*heaviest + kWhole - given);
    first.push_back(i0 / enlarged);
    start.push_back(int(weights.size()));
    for (int i = i0, last = -1; i <= i1; ++i) {
      if (i / enlarged != last) weights.push_back(0), last = i / enlarged;
      weights.back() = uint16_t(weights.back() + each[size_t(i - i0)]);
    }
  }
  start.push_back(int(weights.size()));
}

Reduction::Reduction(Size from, Size to, int enlarged)
    : from_(from),
      to_(to),
      enlarged_(enlarged),
      columns_(from.w, to.w, enlarged),
      rows_(from.h, to.h, enlarged) {}

Rect Reduction::affected(Rect r) const {
  if (r.empty()) return {};
  auto lowest = [](long at, long from, long to) { return int(at * to / from); };
  auto beyond = [](long at, long from, long to) { return int((at * to + from - 1) / from); };
  const long w = long(from_.w) * enlarged_, h = long(from_.h) * enlarged_, e = enlarged_;
  int x0 = lowest(r.x * e, w, to_.w), x1 = beyond((r.x + r.w) * e, w, to_.w);
  int y0 = lowest(r.y * e, h, to_.h), y1 = beyond((r.y + r.h) * e, h, to_.h);
  return {x0, y0, std::min(x1, to_.w) - x0, std::min(y1, to_.h) - y0};
}

void Reduction::apply(const uint8_t* from, size_t fromPitch, uint8_t* to, size_t toPitch, Rect r) const {
  for (int y = r.y; y < r.y + r.h; ++y) {
    auto* out = reinterpret_cast<uint32_t*>(to + size_t(y) * toPitch);
    for (int x = r.x; x < r.x + r.w; ++x) {
      uint32_t red = 0, green = 0, blue = 0;
      for (int ty = rows_.start[y]; ty < rows_.start[y + 1]; ++ty) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            from + size_t(rows_.first[y] + ty - rows_.start[y]) * fromPitch);
        for (int tx = columns_.start[x]; tx < columns_.start[x + 1]; ++tx) {
          uint32_t p = row[columns_.first[x] + tx - columns_.start[x]];
          uint32_t w = uint32_t(rows_.weights[ty]) * columns_.weights[tx];
          red += w * ((p >> 16) & 0xff);
          green += w * ((p >> 8) & 0xff);
          blue += w * (p & 0xff);
        }
      }
      constexpr uint32_t kHalf = kWhole * kWhole / 2;
      out[x] = ((red + kHalf) >> 16) << 16 | ((green + kHalf) >> 16) << 8 | ((blue + kHalf) >> 16);
    }
  }
}

}  // namespace mof
