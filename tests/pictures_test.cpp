// The built-in pictures: sizes, the start-up frames of faces and plates, and
// the exact colours, backgrounds and masks of the sprite sheet.
#include "pictures/Pictures.h"

#include <gtest/gtest.h>

#include <set>

#include "gfx/Frames.h"
#include "tests/support/TestGame.h"

namespace mof {
namespace {

constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255};
constexpr Rgb kDarkBrown{79, 48, 47}, kOrange{207, 136, 111}, kLightOrange{239, 184, 95};
constexpr Rgb kYellow{255, 208, 143}, kShadow{159, 104, 79};
constexpr Rgb kField{191, 184, 111}, kFieldGrid{175, 160, 111};
constexpr Rgb kMask{255, 248, 255};

// Pixel (x, y) of sprite-sheet cell n.
Rgb cellPixel(const Pictures& pic, int n, int x, int y) {
  // Cells are numbered row by row, six to a row: cell 13 is in column 1 of row 2, so its top left
  // pixel is at (32, 64).
  return pic.Chip.rgb(32 * (n % 6) + x, 32 * (n / 6) + y);
}

// The coordinates are local to a cell. As 32 is a multiple of 8, the grid runs on without a break
// when cells are laid side by side.
Rgb interiorAt(int x, int y) { return (x % 8 == 0 || y % 8 == 0) ? kFieldGrid : kField; }

// A frame cell's pixel at depth d from one outer side, at position `along`
// on that side. side: 0 top, 1 bottom, 2 left, 3 right.
Rgb atDepth(const Pictures& pic, int cell, int side, int d, int along = 16) {
  // Depth counts inwards from the named side, so the bottom and right sides are mirrored: depth 0
  // on side 3 is column 31. This lets one list of colours describe all four sides.
  switch (side) {
    case 0:
      return cellPixel(pic, cell, along, d);
    case 1:
      return cellPixel(pic, cell, along, 31 - d);
    case 2:
      return cellPixel(pic, cell, d, along);
    default:
      return cellPixel(pic, cell, 31 - d, along);
  }
}

// The pictures as built into the program, decoded once.
const Pictures& pic() { return sharedPictures(); }

TEST(PicturesTest, EveryPictureHasItsSize) {
  const Pictures& p = pic();
  // 192 by 192 pixels make 6 by 6 cells of 32, so the cell numbers run from 0 to 35.
  EXPECT_EQ(p.Chip.width(), 192);
  EXPECT_EQ(p.Chip.height(), 192);
  for (const Surface& f : p.FaceP) {
    EXPECT_EQ(f.width(), 96);
    EXPECT_EQ(f.height(), 96);
  }
  for (const Surface& m : p.MeiraiP) {
    EXPECT_EQ(m.width(), 90);
    EXPECT_EQ(m.height(), 30);
  }
  EXPECT_EQ(p.KanbanP.width(), 320);
  EXPECT_EQ(p.KanbanP.height(), 96);
  EXPECT_EQ(p.RogoP.width(), 64);
  EXPECT_EQ(p.RogoP.height(), 64);
}

TEST(PicturesTest, OuterFrameEdgesCarryRimShadowAndFloor) {
  const Rgb rim[16] = {kBlack,  kDarkBrown, kOrange, kLightOrange, kYellow,      kYellow, kYellow,    kYellow,
                       kYellow, kYellow,    kYellow, kYellow,      kLightOrange, kOrange, kDarkBrown, kBlack};
  // The outer frame is the block of cells 0-2, 6-8 and 12-14 around floor cell 7. These four are
  // the middles of its sides.
  const struct { int cell, side; } edges[] = {{1, 0}, {13, 1}, {6, 2}, {8, 3}};
  for (const auto& e : edges) {
    SCOPED_TRACE("cell " + std::to_string(e.cell));
    // The same colours at the start, middle and end of the side mean that the edge cell can be
    // repeated to any length.
    for (int along : {0, 16, 31}) {
      for (int d = 0; d < 16; ++d)
        EXPECT_EQ(atDepth(pic(), e.cell, e.side, d, along), rim[d]) << "depth " << d;
      EXPECT_EQ(atDepth(pic(), e.cell, e.side, 16, along), kShadow);
      // Past the shadow, the pixels must equal the floor cell at the same position, or the joint
      // would show where the edge meets the floor.
      for (int d = 17; d < 32; ++d)
        EXPECT_EQ(atDepth(pic(), e.cell, e.side, d, along), atDepth(pic(), 7, e.side, d, along));
    }
  }
}

TEST(PicturesTest, OuterCornersRoundTheRimAndMeetTheEdges) {
  // Where a corner cell meets its neighbouring edge cells the rim continues.
  for (int d = 0; d < 17; ++d) {
    EXPECT_EQ(cellPixel(pic(), 0, 31, d), cellPixel(pic(), 1, 31, d)) << d;
    EXPECT_EQ(cellPixel(pic(), 0, d, 31), cellPixel(pic(), 6, d, 31)) << d;
    EXPECT_EQ(cellPixel(pic(), 2, 0, d), cellPixel(pic(), 1, 0, d)) << d;
    EXPECT_EQ(cellPixel(pic(), 14, 31 - d, 0), cellPixel(pic(), 8, 31 - d, 0)) << d;
    EXPECT_EQ(cellPixel(pic(), 12, 31, 31 - d), cellPixel(pic(), 13, 31, 31 - d)) << d;
  }
  // The outermost corner lies outside the rounded rim; the inner corner is floor.
  for (int cell : {0, 2, 12, 14}) {
    // The outer corner follows from the cell's place in the sheet: cell 14 is in column 2 of row
    // 2, which gives (31, 31), and cell 2 gives (31, 0).
    const int cx = cell % 6 == 0 ? 0 : 31, cy = cell < 6 ? 0 : 31;
    EXPECT_EQ(cellPixel(pic(), cell, cx, cy), kBlack);
    EXPECT_EQ(cellPixel(pic(), cell, 31 - cx, 31 - cy), cellPixel(pic(), 7, 31 - cx, 31 - cy));
    // A square corner would be yellow at depth 4 from both sides, as the straight rim is there.
    EXPECT_NE(cellPixel(pic(), cell, cx == 0 ? 4 : 27, cy == 0 ? 4 : 27), kYellow) << "the rim is rounded";
  }
}

TEST(PicturesTest, FloorIsPinkWithSmallSquares) {
  std::set<uint32_t> colours;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) colours.insert(cellPixel(pic(), 7, x, y).packed());
  const std::set<uint32_t> expected = {Rgb{255, 192, 159}.packed(), Rgb{239, 168, 143}.packed(),
                                       Rgb{207, 136, 111}.packed()};
  // Equality of the sets fails for a fourth colour as well as for a missing one.
  EXPECT_EQ(colours, expected);
}

TEST(PicturesTest, WindowInteriorIsGreenWithAnEightPixelGrid) {
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(cellPixel(pic(), 10, x, y), interiorAt(x, y)) << x << "," << y;
}

TEST(PicturesTest, WindowEdgesCarryFloorShadowBorderAndInterior) {
  // The border from depth 8 to 15 reads the same in both directions. The single shadow line lies
  // outside it, at depth 7.
  const Rgb border[8] = {kBlack, kDarkBrown, kOrange, kYellow, kYellow, kOrange, kDarkBrown, kBlack};
  const struct {
    int cell, side;
  } edges[] = {{4, 0}, {16, 1}, {9, 2},  {11, 3}, {3, 0},  {3, 2},
               {5, 0}, {5, 3},  {15, 1}, {15, 2}, {17, 1}, {17, 3}};
  for (const auto& e : edges) {
    SCOPED_TRACE("cell " + std::to_string(e.cell) + " side " + std::to_string(e.side));
    // Starting at 16 leaves out the half of a corner cell in which the border of the other side
    // runs.
    for (int along : {16, 20, 31}) {
      // In a corner cell, stay clear of the other outer side.
      const bool flip = e.side < 2 ? e.cell % 6 == 5 : e.cell >= 15;
      const int a = flip ? 31 - along : along;
      // The outer seven pixels equal the floor cell, and from depth 16 on the cell equals the
      // interior. A window can so be set into the floor and filled with cell 10 without visible
      // joints.
      for (int d = 0; d < 7; ++d)
        EXPECT_EQ(atDepth(pic(), e.cell, e.side, d, a), atDepth(pic(), 7, e.side, d, a));
      EXPECT_EQ(atDepth(pic(), e.cell, e.side, 7, a), kShadow);
      for (int d = 8; d < 16; ++d)
        EXPECT_EQ(atDepth(pic(), e.cell, e.side, d, a), border[d - 8]) << "depth " << d;
      for (int d = 16; d < 32; ++d)
        EXPECT_EQ(atDepth(pic(), e.cell, e.side, d, a), atDepth(pic(), 10, e.side, d, a));
    }
  }
}

TEST(PicturesTest, StageSpritesStandOnTheFieldInterior) {
  for (int cell : {18, 19, 20, 21, 22, 23, 24, 25, 30, 31}) {
    SCOPED_TRACE("cell " + std::to_string(cell));
    // Sixteen pixels around the four corners must equal the bare field, grid lines included, so
    // that a creature's cell fits into the field around it.
    for (int y : {0, 1, 30, 31})
      for (int x : {0, 1, 30, 31}) EXPECT_EQ(cellPixel(pic(), cell, x, y), interiorAt(x, y)) << x << "," << y;
    int drawn = 0;
    // Of the 1024 pixels in the cell, more than 150 must differ from the empty field; a cell left
    // blank would pass the corner check alone.
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) drawn += cellPixel(pic(), cell, x, y) != interiorAt(x, y);
    EXPECT_GT(drawn, 150) << "a creature is drawn";
  }
}

TEST(PicturesTest, AnimationFramesDiffer) {
  // Each number is the first cell of a pair, and the second frame is the cell right after it.
  for (int first : {18, 20, 22, 24, 30, 32}) {
    int differ = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        differ += cellPixel(pic(), first, x, y) != cellPixel(pic(), first + 1, x, y);
    EXPECT_GT(differ, 10) << "cells " << first << " and " << first + 1;
  }
}

TEST(PicturesTest, UnusedCellsAreFlat) {
  for (int cell : {26, 27, 28, 29})
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) ASSERT_EQ(cellPixel(pic(), cell, x, y), (Rgb{255, 240, 255})) << cell;
}

TEST(PicturesTest, HoroiMasksMatchTheirSpritesPixelForPixel) {
  for (int cell : {32, 33}) {
    SCOPED_TRACE("cell " + std::to_string(cell));
    int silhouette = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const Rgb sprite = cellPixel(pic(), cell, x, y), mask = cellPixel(pic(), cell + 2, x, y);
        ASSERT_TRUE(mask == kBlack || mask == kMask) << x << "," << y;
        // The mask for cell n is cell n + 2: black where the sprite is pure white, kMask
        // everywhere else. The sprite can therefore have no pure white inside its outline, since
        // that pixel would count as background.
        ASSERT_EQ(sprite == kWhite, mask == kBlack) << x << "," << y;
        silhouette += mask == kMask;
      }
    // Without this count, an all-white sprite with an all-black mask would pass.
    EXPECT_GT(silhouette, 200);
    for (int x = 0; x < 32; ++x) EXPECT_EQ(cellPixel(pic(), cell + 2, x, 0), kBlack) << "room above the back";
  }
}

TEST(PicturesTest, SalaryAndBonusPlatesDiffer) {
  int differ = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 90; ++x) differ += pic().MeiraiP[9].pixel(x, y) != pic().MeiraiP[10].pixel(x, y);
  // A plate has 90 * 30 = 2700 pixels, so well over a third of them must differ.
  EXPECT_GT(differ, 1000);
}

TEST(PicturesTest, FacesAreSevenDifferentPortraits) {
  // Starting b at a + 1 compares each pair once, 21 pairs for seven faces.
  for (int a = 0; a < 7; ++a)
    for (int b = a + 1; b < 7; ++b) {
      int differ = 0;
      // The outer four pixels are left out, the width that the start-up frame covers. More than
      // half of the remaining 88 by 88 pixels must differ, that is, more than 3872.
      for (int y = 4; y < 92; ++y)
        for (int x = 4; x < 92; ++x) differ += pic().FaceP[a].pixel(x, y) != pic().FaceP[b].pixel(x, y);
      EXPECT_GT(differ, 88 * 88 / 2) << a << " vs " << b;
    }
}

// After start-up the faces and plates carry their frames.
TEST(PictureFramesTest, FacesAndPlatesAreFramedAtStartUp) {
  // The shared pictures stay without frames and serve as the reference. Form_Load has to frame the
  // game's own set; were the shared set framed instead, the comparisons with plain would lose
  // their meaning.
  const Pictures& plain = pic();
  test::TestGame t;
  t.app.Form_Load();
  const Pictures& p = t.g.pic;
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE("face " + std::to_string(k));
    const Surface& f = p.FaceP[k];
    // A face frame is four lines deep and grows lighter inwards. (1, 50) is at depth 1, (93, 2) at
    // depth 2 from both the right and the top, and (92, 40) at depth 3. From depth 4 on the
    // portrait is untouched.
    EXPECT_EQ(f.rgb(0, 0), (Rgb{19, 14, 10}));
    EXPECT_EQ(f.rgb(95, 95), (Rgb{19, 14, 10}));
    EXPECT_EQ(f.rgb(1, 50), (Rgb{76, 54, 38}));
    EXPECT_EQ(f.rgb(93, 2), (Rgb{134, 95, 66}));
    EXPECT_EQ(f.rgb(3, 3), (Rgb{191, 136, 95}));
    EXPECT_EQ(f.rgb(92, 40), (Rgb{191, 136, 95}));
    EXPECT_EQ(f.rgb(4, 4), plain.FaceP[k].rgb(4, 4));
    EXPECT_EQ(f.rgb(48, 48), plain.FaceP[k].rgb(48, 48));
  }
  const Rgb brown{90, 50, 30};
  for (int k = 0; k < 11; ++k) {
    SCOPED_TRACE("plate " + std::to_string(k));
    const Surface& m = p.MeiraiP[k];
    // The brown lines are at depths 0 and 2: (45, 27) is 29 - 27 = 2 from the bottom and (87, 15)
    // is 89 - 87 = 2 from the right. Depth 1 and everything from depth 3 on keep the picture, as
    // the next loop samples.
    for (auto [x, y] : {std::pair{0, 0}, {89, 29}, {2, 2}, {87, 27}, {45, 0}, {0, 15}, {45, 27}, {87, 15}})
      EXPECT_EQ(m.rgb(x, y), brown) << x << "," << y;
    for (auto [x, y] : {std::pair{1, 1}, {88, 28}, {45, 1}, {3, 3}})
      EXPECT_EQ(m.rgb(x, y), plain.MeiraiP[k].rgb(x, y)) << x << "," << y;
  }
}

// The pictures with words have an English version drawn on the same ground:
// the same plate colours at the plates' left ends, the same star on the
// board, other words; a language without pictures of its own shows these.
TEST(PicturesWithWords, EnglishPlatesAndBoardOnTheSameGround) {
  Pictures ja, en, other;
  loadPictures(ja, kJapanese);
  loadPictures(en, kEnglish);
  // A code for which no pictures exist. The checks below expect it to get the English set, not the
  // Japanese one.
  loadPictures(other, Language{"tlh"});
  // Each picture has its own palette: a colour may move by a step or two.
  auto near = [](Rgb a, Rgb b) {
    // The three channel differences are added up, so a shift of 4 in each one, 12 in all, still
    // passes.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 12;
  };
  auto differing = [](const Surface& a, const Surface& b) {
    int n = 0;
    // The loop takes its size from a, so b has to be at least as large. This is why the plate
    // sizes are asserted before the first comparison.
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
  };
  for (int k = 0; k < 11; ++k) {
    SCOPED_TRACE("plate " + std::to_string(k));
    ASSERT_EQ(en.MeiraiP[k].width(), 90);
    ASSERT_EQ(en.MeiraiP[k].height(), 30);
    EXPECT_GT(differing(ja.MeiraiP[k], en.MeiraiP[k]), 60);
    // Column 4 over the full height compares the ground colour of the two versions at a place left
    // of the words.
    for (int y = 0; y < 30; ++y) EXPECT_TRUE(near(en.MeiraiP[k].rgb(4, y), ja.MeiraiP[k].rgb(4, y))) << y;
    EXPECT_EQ(differing(other.MeiraiP[k], en.MeiraiP[k]), 0);
  }
  EXPECT_GT(differing(en.MeiraiP[9], en.MeiraiP[10]), 0);  // one caption in other colours
  EXPECT_GT(differing(ja.KanbanP, en.KanbanP), 2000);
  EXPECT_TRUE(near(en.KanbanP.rgb(52, 27), ja.KanbanP.rgb(52, 27)));  // the star
  EXPECT_EQ(differing(other.KanbanP, en.KanbanP), 0);
  // The sprite sheet and RogoP do not depend on the language. The counts cannot be negative, so a
  // sum of 0 means that both pictures are identical, pixel for pixel.
  EXPECT_EQ(differing(ja.Chip, en.Chip) + differing(ja.RogoP, en.RogoP), 0);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(differing(ja.FaceP[k], en.FaceP[k]), 0);
}

}  // namespace
}  // namespace mof
