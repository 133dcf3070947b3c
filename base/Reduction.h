#pragma once
// Brings a picture down to a smaller size, every new pixel the average of
// the area of the old picture it covers: the last, smooth step of showing
// the game at a size that is no whole multiple of its own. The old picture
// may be taken as enlarged a whole number of times first, every pixel a
// square, without that larger picture being made.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/Surface.h"

namespace mof {

class Reduction {
 public:
  // from, enlarged, is at least as large as to in both directions.
  Reduction(Size from, Size to, int enlarged = 1);
  Size from() const { return from_; }
  Size to() const { return to_; }

  // The new pixels that depend on the old rectangle r.
  Rect affected(Rect r) const;
  // Computes new rectangle r from the old picture; pixels are 32-bit words
  // with the colours in their low three bytes, pitches in bytes.
  void apply(const uint8_t* from, size_t fromPitch, uint8_t* to, size_t toPitch, Rect r) const;

 private:
  // For each new column (or row): the first old one it covers and the
  // weights of the old ones, out of 256.
  struct Axis {
    std::vector<int> first, start;  // start: into weights; one more than there are new pixels
    std::vector<uint16_t> weights;
    Axis(int from, int to, int enlarged);
  };

  Size from_, to_;
  int enlarged_;
  Axis columns_, rows_;
};

}  // namespace mof
