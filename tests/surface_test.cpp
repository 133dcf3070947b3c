/*
 * Checks the drawing and copying routines of Surface pixel by pixel, and the record of changed
 * rectangles kept for it. Shapes are drawn on small surfaces, then single pixels and the exact
 * number of coloured ones are compared, so both a gap and a stray pixel show up. The later tests
 * turn on change tracking and read back the rectangles that were marked.
 */
#include "base/Surface.h"

#include <gtest/gtest.h>

namespace mof {
namespace {

constexpr Rgb kRed{255, 0, 0}, kWhite{255, 255, 255}, kBlack{0, 0, 0};

int countColour(const Surface& s, Rgb c) {
  int n = 0;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) n += s.rgb(x, y) == c;
  return n;
}

TEST(Surface, OutlinedBoxIncludesBothCorners) {
  Surface s(90, 30);
  drawBox(s, 0, 0, 89, 29, kRed);
  EXPECT_EQ(s.rgb(0, 0), kRed);
  EXPECT_EQ(s.rgb(89, 29), kRed);
  EXPECT_EQ(s.rgb(89, 0), kRed);
  EXPECT_EQ(s.rgb(0, 29), kRed);
  EXPECT_EQ(s.rgb(1, 1), kBlack);
  // Two full rows of 90 and two columns of 28, the corners being counted with the rows.
  EXPECT_EQ(countColour(s, kRed), 2 * 90 + 2 * 28);
}

TEST(Surface, FilledBoxPastTheEdgeIsClipped) {
  Surface s(768, 576);
  // The far corner is inclusive, so 768 and 576 lie one past the last column and row.
  fillBox(s, 0, 0, 768, 576, kWhite);
  EXPECT_EQ(countColour(s, kWhite), 768 * 576);
}

TEST(Surface, FilledBoxIsInclusive) {
  Surface s(20, 20);
  fillBox(s, 2, 3, 4, 5, kRed);
  // Columns 2 to 4 and rows 3 to 5 make 3 x 3 pixels.
  EXPECT_EQ(countColour(s, kRed), 9);
  EXPECT_EQ(s.rgb(4, 5), kRed);
  EXPECT_EQ(s.rgb(5, 5), kBlack);
}

// The second pixel shows the bits at work: 0x123456 with 0x0ff03c gives 0x023014 under And and
// 0x1ff47e under Or.
TEST(Surface, CopyModes) {
  Surface pic(2, 1), dst(2, 1);
  pic.setPixel(0, 0, kWhite.packed());
  pic.setPixel(1, 0, Rgb{0x0f, 0xf0, 0x3c}.packed());
  struct Case {
    CopyMode mode;
    uint32_t before, expect0, expect1;
  };
  for (const Case& c :
       {Case{CopyMode::Copy, 0x123456, 0xffffff, 0x0ff03c}, Case{CopyMode::And, 0x123456, 0x123456, 0x023014},
        Case{CopyMode::Or, 0x123456, 0xffffff, 0x1ff47e}}) {
    // And and Or read the destination, so it is set back before each mode.
    dst.setPixel(0, 0, c.before);
    dst.setPixel(1, 0, c.before);
    copyRect(dst, 0, 0, 2, 1, pic, 0, 0, c.mode);
    EXPECT_EQ(dst.pixel(0, 0), c.expect0) << int(c.mode);
    EXPECT_EQ(dst.pixel(1, 0), c.expect1) << int(c.mode);
  }
}

// The black surface is never filled, as a new one starts out black.
TEST(Surface, AndWithWhiteAndOrWithBlackLeaveTheDestination) {
  Surface white(4, 4), black(4, 4), dst(4, 4);
  fillBox(white, 0, 0, 3, 3, kWhite);
  fillBox(dst, 0, 0, 3, 3, Rgb{191, 184, 111});
  copyRect(dst, 0, 0, 4, 4, white, 0, 0, CopyMode::And);
  copyRect(dst, 0, 0, 4, 4, black, 0, 0, CopyMode::Or);
  EXPECT_EQ(countColour(dst, Rgb{191, 184, 111}), 16);
}

TEST(Surface, CopyIsClippedOnBothSides) {
  Surface src(32, 32), dst(40, 40);
  fillBox(src, 0, 0, 31, 31, kRed);
  // Columns 30 to 39 and rows 0 to 26 remain, hence 10 x 27. The source must be shifted along with
  // the clipped top.
  copyRect(dst, 30, -5, 32, 32, src, 0, 0);  // sticks out right and top
  EXPECT_EQ(countColour(dst, kRed), 10 * 27);
  copyRect(dst, 0, 0, 32, 32, src, 20, 20);  // source only 12 x 12
  EXPECT_EQ(dst.rgb(11, 11), kRed);
  EXPECT_EQ(dst.rgb(12, 12), kBlack);
}

TEST(Surface, LinesDrawBothEndsAtEveryWidth) {
  for (int width : {1, 2, 3}) {
    Surface s(20, 20);
    drawLine(s, 2, 5, 12, 5, kRed, width);
    EXPECT_EQ(s.rgb(2, 5), kRed) << width;
    EXPECT_EQ(s.rgb(12, 5), kRed) << width;
    // The pen adds width - 1 to the length: width 3 gives 13 * 3 = 39 pixels.
    EXPECT_EQ(countColour(s, kRed), (11 + width - 1) * width) << width;  // a square pen
  }
  Surface s(20, 20);
  drawLine(s, 3, 3, 10, 10, kRed);
  for (int i = 3; i <= 10; ++i) EXPECT_EQ(s.rgb(i, i), kRed);
}

TEST(Surface, CircleOutline) {
  Surface s(64, 64);
  drawCircle(s, 32, 32, 10, kRed);
  for (auto [x, y] : {std::pair{42, 32}, {22, 32}, {32, 42}, {32, 22}}) EXPECT_EQ(s.rgb(x, y), kRed);
  EXPECT_EQ(s.rgb(32, 32), kBlack);
  // About 5.7 from the centre, well within the radius of 10.
  EXPECT_EQ(s.rgb(36, 36), kBlack);  // inside, off the ring
  Surface thick(64, 64);
  drawCircle(thick, 32, 32, 10, kRed, 3);
  // A width of 3 spreads one pixel to each side of radius 10, to 9 and 11.
  EXPECT_EQ(thick.rgb(43, 32), kRed);
  EXPECT_EQ(thick.rgb(41, 32), kRed);
  EXPECT_GT(countColour(thick, kRed), 2 * countColour(s, kRed));
}

TEST(Surface, PixelsOutsideAreIgnored) {
  Surface s(4, 4);
  // Both ends lie outside, yet the part that crosses the surface must be drawn. The circle below
  // passes outside all 16 pixels.
  drawLine(s, -10, -10, 20, 20, kRed, 3);
  drawCircle(s, 0, 0, 30, kRed, 3);
  EXPECT_EQ(s.rgb(3, 3), kRed);
}

// A surface without pixels keeps its size; drawing on it, or copying from
// it, changes nothing and marks nothing.
TEST(Surface, WithoutPixelsEveryOperationDoesNothing) {
  Surface none(64, 64, Pixels::None), kept(64, 64);
  // Tracking is turned on before any drawing, so the zero counts below mean that nothing was
  // marked.
  none.trackChanges();
  kept.trackChanges();
  EXPECT_EQ(none.width(), 64);
  EXPECT_FALSE(none.keepsPixels());
  fillBox(none, 0, 0, 63, 63, kRed);
  drawBox(none, 1, 1, 60, 60, kRed, 3);
  drawCircle(none, 32, 32, 20, kRed, 2);
  none.setPixel(5, 5, kRed.packed());
  copyRect(none, 0, 0, 64, 64, kept, 0, 0);
  copyRect(kept, 0, 0, 64, 64, none, 0, 0, CopyMode::Or);
  EXPECT_EQ(none.changes().count(), 0);
  EXPECT_EQ(kept.changes().count(), 0);
  EXPECT_EQ(countColour(kept, kRed), 0);
}

TEST(ChangedArea, TracksOnlyWhatChanged) {
  Surface s(768, 576);
  s.trackChanges();
  fillBox(s, 100, 50, 239, 119, kRed);
  // The surface is copied onto itself: columns 700 to 767 and rows 500 to 575 remain.
  copyRect(s, 700, 500, 200, 200, s, 0, 0);  // clipped to 68 x 76
  long total = 0;
  int n = 0;
  // Taking the changes also empties the record, as the count of 0 afterwards shows.
  s.changes().take([&](Rect r) {
    total += long(r.w) * r.h;
    ++n;
  });
  EXPECT_EQ(n, 2);
  // The first fill is 140 x 70, both corners included. A merged rectangle would cover far more
  // than this sum.
  EXPECT_EQ(total, 140 * 70 + 68 * 76);
  EXPECT_EQ(s.changes().count(), 0);
}

// Merging may enlarge the rectangles but must not lose any area, whatever the number of slots.
TEST(ChangedArea, MergesWhenCrowdedAndCoversEverything) {
  ChangedArea a;
  for (int i = 0; i < 100; ++i) a.add({(i * 37) % 700, (i * 53) % 500, 5, 5});
  EXPECT_LE(a.count(), ChangedArea::kSlots);
  std::vector<Rect> rects;
  a.take([&](Rect r) { rects.push_back(r); });
  for (int i = 0; i < 100; ++i) {
    int x = (i * 37) % 700, y = (i * 53) % 500;
    bool covered = false;
    // Each 5 x 5 square must lie wholly inside a single rectangle; being covered by several
    // together does not count.
    for (Rect r : rects) covered |= x >= r.x && y >= r.y && x + 5 <= r.x + r.w && y + 5 <= r.y + r.h;
    EXPECT_TRUE(covered) << i;
  }
}

}  // namespace
}  // namespace mof
