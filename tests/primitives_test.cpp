// The text and tile primitives on the three Display surfaces.
#include "gfx/Primitives.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/headless/HeadlessPlatform.h"

namespace mof {
namespace {

// The colour expected of Kage's lines, compared in packed form with what the surface holds.
constexpr Rgb kHatch{95, 96, 143};

// Every pixel of the sprite sheet tells where it came from.
uint32_t sheetPixel(int x, int y) { return 0x800000u | uint32_t(x) << 8 | uint32_t(y); }

// Each test gets its own headless platform, text renderer and game, with a chip sheet 192 pixels
// square: six cells of 32 by six. The display surfaces start with zero pixels, which the tests
// rely on when they compare an untouched one with a new Surface.
class PrimitivesTest : public testing::Test {
 protected:
  PrimitivesTest() : text(TextRenderer::open()), g(pf, *text) {
    g.pic.Chip.resize(192, 192);
    for (int y = 0; y < 192; ++y)
      for (int x = 0; x < 192; ++x) g.pic.Chip.setPixel(x, y, sheetPixel(x, y));
  }

  Surface& display(int i) { return g.Display[i].px; }

  // Walks the size of `a` alone, so `b` has to be at least as large.
  static bool sameArea(const Surface& a, const Surface& b) {
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
  }

  // The order counts: members are built from the top down, and the game takes the platform and the
  // opened renderer, so both stand before it. Destruction goes the other way, the game first.
  HeadlessPlatform pf;
  std::unique_ptr<TextRenderer> text;
  Game g;
};

TEST_F(PrimitivesTest, PutChipCopiesOneCellOntoItsTile) {
  // Cells are numbered along rows of six: cell 14 is column 2 of row 2, hence 64,64 on the sheet.
  // A tile's place is its number times 32, so tile 23,17 lies at 736,544.
  struct Case {
    int surface, tx, ty, cell, sx, sy, dx, dy;
  } cases[] = {
      {2, 23, 17, 14, 64, 64, 736, 544},  // the last tile of the grid
      {1, 9, 2, 30, 0, 160, 288, 64},
      {0, 0, 0, 35, 160, 160, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.cell << " to tile " << c.tx << "," << c.ty);
    // A new game for each case, since painted pixels are counted over the whole surface and a tile
    // left by an earlier case would be counted too.
    Game fresh(pf, *text);
    fresh.pic.Chip = g.pic.Chip;
    PutChip(fresh, c.surface, c.tx, c.ty, c.cell);
    EXPECT_EQ(fresh.st.ChipX, c.dx);
    EXPECT_EQ(fresh.st.ChipY, c.dy);
    const Surface& d = fresh.Display[c.surface].px;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) ASSERT_EQ(d.pixel(c.dx + x, c.dy + y), sheetPixel(c.sx + x, c.sy + y));
    // Nothing beside the tile (every sheet pixel is non-zero), nothing elsewhere.
    long painted = 0;
    for (int y = 0; y < kScreenH; ++y)
      for (int x = 0; x < kScreenW; ++x) painted += d.pixel(x, y) != 0;
    EXPECT_EQ(painted, 32 * 32);
    for (int other = 0; other < 3; ++other)
      if (other != c.surface) {
        EXPECT_TRUE(sameArea(fresh.Display[other].px, Surface(kScreenW, kScreenH)));
      }
  }
}

TEST_F(PrimitivesTest, NumbersGetALeadingBlankUnlessNegative) {
  struct Case {
    // The last value is the largest of a signed 32-bit long, so the table also holds where long is
    // no wider.
    long value;
    const char* text;
  } cases[] = {{0, " 0"}, {-50, "-50"}, {3000, " 3000"}, {-1, "-1"}, {2147483647, " 2147483647"}};
  for (const Case& c : cases) EXPECT_EQ(numberText(c.value), c.text);
}

TEST_F(PrimitivesTest, LocateWritesInTheSurfaceStyle) {
  // Locate draws exactly what the renderer draws in that surface's style.
  MojiSyu(g, 1, 11, 1, {255, 255, 255});
  // Surface 0 gets its own style last; surface 1 must still draw in the bold white set before it.
  MojiSyu(g, 0, 10, 0, {0, 0, 0});
  // The L picks the number form of Locate: -50 is drawn as it is, while 0 gains a blank in front.
  // A string is drawn as given.
  Locate(g, 1, 111, 63, -50L);
  Locate(g, 1, 111, 83, "えさ");
  Locate(g, 1, 111, 103, 0L);
  Surface expected(kScreenW, kScreenH);
  const TextStyle figures{11, true, {255, 255, 255}};
  text->draw(expected, 111, 63, "-50", figures);
  text->draw(expected, 111, 83, "えさ", figures);
  text->draw(expected, 111, 103, " 0", figures);
  EXPECT_TRUE(sameArea(display(1), expected));
  EXPECT_TRUE(sameArea(display(0), Surface(kScreenW, kScreenH)));
  // The blank of " 0" moves the digit right of where "0" would stand.
  Surface bare(kScreenW, kScreenH);
  text->draw(bare, 111, 103, "0", figures);
  EXPECT_FALSE(sameArea(display(1), bare));
}

TEST_F(PrimitivesTest, MojiSyuIsBoldOnlyForOne) {
  struct Case {
    // 2 and -1 are here because a plain test for non-zero would make them bold.
    int pc;
    bool bold;
  } cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
  for (const Case& c : cases) {
    MojiSyu(g, 2, 10, c.pc, {1, 2, 3});
    EXPECT_EQ(g.Display[2].text.bold, c.bold) << "PC " << c.pc;
    EXPECT_EQ(g.Display[2].text.points, 10);
    EXPECT_EQ(g.Display[2].text.color, (Rgb{1, 2, 3}));
  }
  // The style belongs to one surface.
  MojiSyu(g, 0, 11, 1, {9, 9, 9});
  // Surface 2 is still as the last case, PC -1, left it.
  EXPECT_EQ(g.Display[2].text.points, 10);
  EXPECT_FALSE(g.Display[2].text.bold);
}

TEST_F(PrimitivesTest, TunagiCopiesTheWholeSurface) {
  // Neighbouring pixels differ both across and down, so a copy that is shifted or incomplete does
  // not pass.
  for (int y = 0; y < kScreenH; ++y)
    for (int x = 0; x < kScreenW; ++x) display(2).setPixel(x, y, uint32_t(x * 7919 + y * 104729) & 0xFFFFFF);
  Tunagi(g, 2, 1);
  EXPECT_TRUE(sameArea(display(1), display(2)));
  EXPECT_TRUE(sameArea(display(0), Surface(kScreenW, kScreenH)));
}

TEST_F(PrimitivesTest, KageHatchesEvenRowsOfTheThreeWindowInteriors) {
  const uint32_t ground = 0x102030;
  for (int y = 0; y < kScreenH; ++y)
    for (int x = 0; x < kScreenW; ++x) display(2).setPixel(x, y, ground);
  // Starts away from 1 to show that Kage sets the width itself.
  g.Display[2].lineWidth = 3;
  Kage(g);
  EXPECT_EQ(g.Display[2].lineWidth, 1);
  // Both ends of each range are inclusive. The bands of rows, 48 to 272 and 304 to 432, do not
  // meet, so no pixel belongs to two windows.
  auto hatched = [](int x, int y) {
    bool lower = y >= 304 && y <= 432 && y % 2 == 0 && ((x >= 48 && x <= 176) || (x >= 208 && x <= 720));
    bool company = y >= 48 && y <= 272 && y % 2 == 0 && x >= 48 && x <= 240;
    return lower || company;
  };
  long count = 0;
  for (int y = 0; y < kScreenH; ++y)
    for (int x = 0; x < kScreenW; ++x) {
      uint32_t want = hatched(x, y) ? kHatch.packed() : ground;
      ASSERT_EQ(display(2).pixel(x, y), want) << x << "," << y;
      count += hatched(x, y);
    }
  // Rows 304 to 432 hold 65 even ones, crossing 129 and 513 columns; rows 48 to 272 hold 113,
  // crossing 193. That makes 63539 pixels.
  EXPECT_EQ(count, 65L * (129 + 513) + 113L * 193);
  EXPECT_EQ(display(2).pixel(50, 200), kHatch.packed());
  EXPECT_EQ(display(2).pixel(50, 201), ground);
  EXPECT_TRUE(sameArea(display(1), Surface(kScreenW, kScreenH)));
}

}  // namespace
}  // namespace mof
