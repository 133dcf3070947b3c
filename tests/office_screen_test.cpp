// The composed office screen at the pixels its layout fixes: frames,
// windows, hatching, gauges, figures, cards, cursor and faces.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gfx/Panels.h"
#include "gfx/Primitives.h"
#include "tests/support/TestGame.h"

namespace mof {
namespace {

constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255};
// The browns and yellows make up the rim and the window borders. kPeach serves twice below: for
// the gauge bars and for negative funds.
constexpr Rgb kDarkBrown{79, 48, 47}, kOrange{207, 136, 111}, kLightOrange{239, 184, 95};
constexpr Rgb kYellow{255, 208, 143}, kShadow{159, 104, 79};
constexpr Rgb kGreen{191, 184, 111}, kGrid{175, 160, 111};
constexpr Rgb kHatch{95, 96, 143}, kCream{255, 240, 191}, kPeach{255, 184, 143};
constexpr Rgb kBrown{90, 50, 30}, kGrey{128, 128, 128};

// Each test starts from a newly composed office screen, changes the game state through st(), calls
// the drawing routine under test and then reads pixels back. Changing the state alone draws
// nothing, so the call in between is needed.
class OfficeScreen : public ::testing::Test {
 protected:
  void SetUp() override { t.toOffice(); }
  // Display[0] is read as what the player sees and Display[2] as the base layer beneath the
  // changing parts. Display[1], the buffer in between, is read directly in the message clipping
  // test.
  Rgb screen(int x, int y) const { return t.g.Display[0].px.rgb(x, y); }
  Rgb base(int x, int y) const { return t.g.Display[2].px.rgb(x, y); }
  GameState& st() { return t.g.st; }

  // The pixels that the glyphs of `text` cover fully when written at (x, y).
  std::vector<std::pair<int, int>> glyphCore(std::string_view text, int x, int y, int points, bool bold) {
    // The text is drawn in white on a scratch surface with the same renderer as the game, so the
    // test needs no stored glyph shapes. Pixels that are not pure white are partly covered edges,
    // whose final colour depends on the background, and are left out.
    Surface s(kScreenW, kScreenH);
    t.g.text.draw(s, x, y, text, TextStyle{points, bold, kWhite});
    std::vector<std::pair<int, int>> core;
    for (int py = 0; py < s.height(); ++py)
      for (int px = 0; px < s.width(); ++px)
        if (s.rgb(px, py) == kWhite) core.emplace_back(px, py);
    return core;
  }
  // Text written at (x, y) shows in colour c on the screen.
  void expectText(std::string_view text, int x, int y, int points, bool bold, Rgb c) {
    auto core = glyphCore(text, x, y, points, bold);
    // Without this check, text that draws no solid pixels would pass with zero wrong ones.
    ASSERT_GT(core.size(), 4u) << text;
    int wrong = 0;
    for (auto [px, py] : core) wrong += !(screen(px, py) == c);
    EXPECT_EQ(wrong, 0) << text << " at " << x << "," << y;
  }

  // Text in colour c at (x, y) over the base layer, allowing for the
  // blending of partly covered pixels.
  void expectBlendedText(std::string_view text, int x, int y, int points, Rgb c) {
    Surface s(kScreenW, kScreenH);
    t.g.text.draw(s, x, y, text, TextStyle{points, false, kWhite});
    int inked = 0, wrong = 0;
    for (int py = 0; py < s.height(); ++py)
      for (int px = 0; px < s.width(); ++px) {
        // With white text the red channel serves as the coverage, from 0 to 255. Pixels under 128
        // are skipped as too faint to judge.
        const int a = s.rgb(px, py).r;
        if (a < 128) continue;
        ++inked;
        const Rgb bg = base(px, py), got = screen(px, py);
        // Expected value by linear blending, with a tolerance of 8 for rounding. For brown on
        // cream in the red channel, from 255 to 90 with a = 128: 255 - 82 = 173, so 165 to 181
        // passes.
        auto near = [a](int from, int to, int v) { return std::abs(from + (to - from) * a / 255 - v) <= 8; };
        wrong += !(near(bg.r, c.r, got.r) && near(bg.g, c.g, got.g) && near(bg.b, c.b, got.b));
      }
    ASSERT_GT(inked, 10) << text;
    EXPECT_EQ(wrong, 0) << text << " at " << x << "," << y;
  }

  test::TestGame t;
};

TEST_F(OfficeScreen, ScreenDiffersFromTheBaseLayerOnlyInsideThePanels) {
  // The rectangles are half-open: the cursor panel starts at x = 60 and is 650 wide, so its last
  // column is 709. A drawing routine that starts to paint outside its panel makes the test below
  // fail.
  const Rect panels[] = {
      {288, 64, 35, 170},   // stage sprites
      {320, 65, 400, 158},  // stage lines
      {100, 50, 140, 100},  // company figures
      {50, 150, 190, 40},   // estimate
      {56, 190, 176, 50},   // message window
      {50, 240, 190, 30},   // stamina line
      {60, 475, 650, 100},  // cursor
      {64, 320, 96, 96},    // working place
      {224, 320, 480, 96},  // waiting places
  };
  auto inPanel = [&](int x, int y) {
    for (const Rect& r : panels)
      if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
    return false;
  };
  // Stray pixels are counted and reported once, since an expectation per pixel could print a
  // failure for a large part of the screen.
  int stray = 0;
  for (int y = 0; y < kScreenH; ++y)
    for (int x = 0; x < kScreenW; ++x) stray += !inPanel(x, y) && !(screen(x, y) == base(x, y));
  EXPECT_EQ(stray, 0);
}

// From the outside in: the outer rim, its shadow, then the floor.
const Rgb kRim[] = {kBlack,       kDarkBrown, kOrange,    kLightOrange, kYellow, kYellow,
                    kYellow,      kYellow,    kYellow,    kYellow,      kYellow, kYellow,
                    kLightOrange, kOrange,    kDarkBrown, kBlack,       kShadow};

TEST_F(OfficeScreen, OuterFrameRimOnAllFourSides) {
  // Depth 0 is the outermost pixel, and 16 is the shadow just inside the 16-pixel rim. The fixed
  // coordinates 400 and 300 keep the samples away from the rounded corners.
  for (int i = 0; i < 17; ++i) {
    EXPECT_EQ(screen(400, i), kRim[i]) << "top " << i;
    EXPECT_EQ(screen(400, 575 - i), kRim[i]) << "bottom " << i;
    EXPECT_EQ(screen(i, 300), kRim[i]) << "left " << i;
    EXPECT_EQ(screen(767 - i, 300), kRim[i]) << "right " << i;
  }
}

// From the outer edge of a window inwards: floor strip, shadow, border, interior.
const Rgb kBorder[] = {kShadow, kBlack, kDarkBrown, kOrange, kYellow, kYellow, kOrange, kDarkBrown, kBlack};

TEST_F(OfficeScreen, WindowBordersAtTheirTiles) {
  struct Edge {
    const char* name;
    int x, y, dx, dy;  // outermost pixel of the window and the inward step
  };
  const Edge edges[] = {
      {"company left", 32, 100, 1, 0},   {"company right", 255, 101, -1, 0},
      {"field top", 500, 32, 0, 1},      {"field bottom", 500, 287, 0, -1},
      {"acting left", 32, 380, 1, 0},    {"waiting right", 735, 381, -1, 0},
      {"cards bottom", 165, 543, 0, -1}, {"cards top", 165, 448, 0, 1},
  };
  // The first seven pixels of each window tile are floor and are skipped. For "company left" the
  // walk runs from x = 32 + 7 = 39, the shadow, to x = 47, the innermost black line; for "company
  // right" it runs from 248 down to 240.
  for (const Edge& e : edges) {
    for (int i = 0; i < 9; ++i) {
      const int x = e.x + e.dx * (7 + i), y = e.y + e.dy * (7 + i);
      EXPECT_EQ(base(x, y), kBorder[i]) << e.name << " " << i;
    }
  }
}

TEST_F(OfficeScreen, FloorOnlyInTheStripsAndInteriorsGreen) {
  const Rgb floor[] = {{255, 192, 159}, {239, 168, 143}, {207, 136, 111}};
  // Which of the three floor colours lands on a given pixel depends on the small squares in the
  // tile, so any of them is accepted.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{36, 150}, {250, 150}, {400, 36}, {400, 540}}) {
    Rgb p = base(x, y);
    EXPECT_TRUE(p == floor[0] || p == floor[1] || p == floor[2]) << x << "," << y;
  }
  // Card window tile (5,15): the green interior with grid lines every 8 pixels.
  EXPECT_EQ(screen(165, 490), kGreen);
  // Grid lines fall on multiples of 8: 168 = 21 * 8 and 488 = 61 * 8, while 165 and 490 are both
  // off the grid.
  EXPECT_EQ(screen(168, 490), kGrid);
  EXPECT_EQ(screen(165, 488), kGrid);
}

TEST_F(OfficeScreen, HatchingOnEvenRowsOfThreeWindows) {
  struct Spot {
    int x, y;
  };
  // All seven spots have an even y. The odd rows next to three of them are checked below to be
  // free of the hatch colour, so a solid fill would fail.
  for (Spot s : {Spot{50, 200}, Spot{50, 48}, Spot{240, 272}, Spot{50, 400}, Spot{176, 350}, Spot{210, 306},
                 Spot{720, 432}}) {
    EXPECT_EQ(screen(s.x, s.y), kHatch) << s.x << "," << s.y;
  }
  EXPECT_NE(screen(50, 201), kHatch);
  EXPECT_NE(screen(210, 307), kHatch);
  EXPECT_NE(screen(50, 401), kHatch);
  EXPECT_EQ(screen(176, 351), kBlack);  // the inner border line between hatched rows
  // The field window gets none.
  EXPECT_NE(base(280, 250), kHatch);
  EXPECT_NE(base(280, 251), kHatch);
}

TEST_F(OfficeScreen, MessageWindowGaugeTracksAndUnderlines) {
  // The white outline runs from (56, 190) to (232, 240). Its right column and bottom row lie just
  // outside the 176 by 50 message panel, so the base layer has to carry them.
  for (auto [x, y] :
       std::vector<std::pair<int, int>>{{56, 190}, {232, 240}, {232, 200}, {100, 240}, {56, 230}})
    EXPECT_EQ(screen(x, y), kWhite) << x << "," << y;
  EXPECT_EQ(screen(58, 193), kCream);
  EXPECT_EQ(screen(230, 237), kCream);
  for (int s = 0; s < 5; ++s) {
    // Each gauge track takes 15 rows: for s = 0 the white outline is at y = 73 and y = 87, with x
    // from 355 to 705, and the inside is black until a bar is drawn.
    const int y = 32 * s + 73;
    EXPECT_EQ(base(355, y), kWhite);
    EXPECT_EQ(base(705, y + 14), kWhite);
    EXPECT_EQ(base(600, y + 7), kBlack);
  }
  // Each company figure has a black line with a grey one directly beneath it.
  for (int y : {75, 95, 115}) {
    EXPECT_EQ(screen(55, y), kBlack);
    EXPECT_EQ(screen(230, y), kBlack);
    EXPECT_EQ(screen(55, y + 1), kGrey);
    EXPECT_EQ(screen(230, y + 1), kGrey);
  }
}

TEST_F(OfficeScreen, FixedLabelsWhiteWithABlackEdge) {
  expectText("資金", 61, 61, 10, true, kWhite);
  expectText("えさ", 61, 81, 10, true, kWhite);
  expectText("スコア", 61, 101, 10, true, kWhite);
}

TEST_F(OfficeScreen, GaugeBarForHeadCounts) {
  struct Case {
    int count, lastBarX;  // lastBarX < 356: no bar
  };
  // The expected ends follow 356 + floor(1.75 * count): 9 gives 356 + 15 = 371, 99 gives 356 + 173
  // = 529 and 199 gives 356 + 348 = 704, the last column inside the track. Zero is a case of its
  // own, with no bar at all.
  const Case cases[] = {{0, 355}, {1, 357}, {9, 371}, {10, 373}, {99, 529}, {100, 531}, {199, 704}};
  for (const Case& c : cases) {
    st().StageCount[StageChildren] = Integer(c.count);
    // The row number has to match the stage whose count was just changed, as StByouga is told
    // which row to draw.
    StByouga(t.g, 2);
    const int y = 32 * 2 + 80;
    // For a count of 0, column 355 is the white outline and not a bar end, so it is not tested for
    // peach.
    if (c.lastBarX >= 356) {
      EXPECT_EQ(screen(c.lastBarX, y), kPeach) << c.count;
    }
    // Rows 74 and 86, relative to the gauge, are the first and last inside the outline, so the bar
    // must fill the full height.
    EXPECT_EQ(screen(356, 32 * 2 + 74), c.count > 0 ? kPeach : kBlack) << c.count;
    EXPECT_EQ(screen(356, 32 * 2 + 86), c.count > 0 ? kPeach : kBlack) << c.count;
    // The pixel after the bar is empty track, except at 199, where the bar touches the white
    // outline at x = 705. This also shows that a shorter bar is not drawn too long.
    EXPECT_EQ(screen(c.lastBarX + 1, y), c.lastBarX + 1 == 705 ? kWhite : kBlack) << c.count;
    EXPECT_EQ(screen(400, 32 * 2 + 87), kWhite) << c.count;  // the track's outline stays
  }
}

TEST_F(OfficeScreen, HeadCountsAlignRight) {
  // Each further digit moves the start 9 pixels to the left, from 338 to 329 to 320, so the units
  // digit stays at x = 338.
  const struct { int count, x; } cases[] = {{0, 338}, {9, 338}, {10, 329}, {99, 329}, {100, 320}, {199, 320}};
  for (auto c : cases) {
    st().StageCount[StageArmoured] = Integer(c.count);
    StByouga(t.g, 4);
    expectText(numberText(c.count), c.x, 32 * 4 + 74, 11, true, kBlack);
  }
}

TEST_F(OfficeScreen, CompanyFigures) {
  // Figures that are not negative carry a leading blank where the minus sign would stand, which is
  // why all of them are written at the same x.
  expectText(" 3000", 111, 60, 11, true, kWhite);
  expectText(" 10000", 111, 80, 11, true, kWhite);
  expectText(" 0", 111, 100, 11, true, kWhite);
  expectText("1日目", 111, 120, 11, true, kWhite);
  // Negative funds turn peach, while the day stays white. KaisyaStHyouji has to redraw both
  // figures from the changed state.
  st().Funds = -1;
  st().Day = 45;
  KaisyaStHyouji(t.g);
  expectText("-1", 111, 60, 11, true, kPeach);
  expectText("45日目", 111, 120, 11, true, kWhite);
  // Zero is the boundary: it goes back to white, and the earlier "-1" has to be gone. Here Doram
  // does the redrawing.
  st().Funds = 0;
  Doram(t.g);
  expectText(" 0", 111, 60, 11, true, kWhite);
}

TEST_F(OfficeScreen, StaminaLineAndGreeting) {
  // The name, the stamina and the greeting below belong to employee 4, so the test stops here if
  // someone else is acting.
  ASSERT_EQ(st().actor(), 4);
  expectText("マリ :  120 / 120", 60, 250, 11, true, kWhite);
  expectBlendedText(st().JMes[4][0][0], 65, 200, 10, kBrown);
  expectBlendedText(st().JMes[4][0][1], 65, 215, 10, kBrown);
  // Both lines of the situation are remembered together as the message now shown.
  EXPECT_EQ(t.g.shownMessage, st().JMes[4][0]);
}

TEST_F(OfficeScreen, MessageLinesStopAtTheWindowsRightEdge) {
  // The buffer may hold the line beyond the window, but the copy to the screen has to stop at x =
  // 231. The test therefore compares both surfaces with the base layer over columns 232 to 239.
  MesHyouji(t.g, 14);  // the game-over prompt is wider than the window
  const Surface& buffer = t.g.Display[1].px;
  int beyond = 0;
  for (int y = 215; y < 232; ++y)
    for (int x = 232; x < 240; ++x) {
      beyond += buffer.pixel(x, y) != t.g.Display[2].px.pixel(x, y);
      EXPECT_EQ(screen(x, y), base(x, y)) << x << "," << y;
    }
  // If the prompt were short enough to fit, the screen comparison would hold for no reason; this
  // shows that there was something to cut off.
  EXPECT_GT(beyond, 0);  // the line itself runs on past x = 231
}

TEST_F(OfficeScreen, SecondMessageReplacesTheFirst) {
  MesHyouji(t.g, 1);
  MesHyouji(t.g, 6);  // マリ says one line here
  expectBlendedText(st().JMes[4][6][0], 65, 200, 10, kBrown);
  // The second line of this message is empty, so its whole row must be plain cream, without
  // remains of the previous message.
  for (int y = 215; y < 232; ++y)
    for (int x = 60; x < 231; ++x) ASSERT_EQ(screen(x, y), kCream) << x << "," << y;
}

TEST_F(OfficeScreen, CardPlatesWithTheirFrames) {
  for (int i = 0; i < 6; ++i) {
    const int x = 110 * i + 64;
    const Surface& plate = t.g.pic.MeiraiP[st().Card[i]];
    // The frame is two brown lines, at depth 0 and depth 2. The pixel at depth 1 between them
    // keeps the plate's own colour, as checked below.
    for (auto [cx, cy] : std::vector<std::pair<int, int>>{{0, 0}, {89, 29}, {2, 2}, {87, 27}})
      EXPECT_EQ(base(x + cx, 482 + cy), kBrown) << i;
    EXPECT_EQ(base(x + 1, 483), plate.rgb(1, 1)) << i;
    EXPECT_EQ(screen(x + 45, 497), plate.rgb(45, 15)) << i;
  }
}

TEST_F(OfficeScreen, PlayedCardsAreCrossedUntilTheNextDeal) {
  st().CardUsed[2] = 1;
  CardHyouji(t.g);
  const int x = 110 * 2 + 64;
  // The first four points are the ends of two diagonals and the fifth is their crossing: x + (2 +
  // 88) / 2 = x + 45 and (484 + 510) / 2 = 497.
  for (auto [px, py] : std::vector<std::pair<int, int>>{
           {x + 2, 484}, {x + 88, 510}, {x + 88, 484}, {x + 2, 510}, {x + 45, 497}})
    EXPECT_EQ(screen(px, py), kWhite) << px << "," << py;
  // The neighbouring card must stay uncrossed. After the flag is cleared, another CardHyouji has
  // to bring back the bare plate.
  EXPECT_EQ(screen(x + 45 + 110, 497), t.g.pic.MeiraiP[st().Card[3]].rgb(45, 15));
  st().CardUsed[2] = 0;
  CardHyouji(t.g);
  EXPECT_EQ(screen(x + 45, 497), t.g.pic.MeiraiP[st().Card[2]].rgb(45, 15));
}

TEST_F(OfficeScreen, CursorRingsGrowLighterOutwards) {
  for (int c : {0, 3, 5}) {
    st().Cursor = Byte(c);
    KerHyouji(t.g);
    const int x = 110 * c + 64;
    // Ring 0 is black and each ring adds (50, 30, 20), up to (250, 150, 100) for ring 5. On the
    // left and top, ring 0 covers the plate's first column and row; on the right and bottom it
    // lies just outside the plate, at x + 90 and y = 512.
    for (int r = 0; r < 6; ++r) {
      const Rgb ring{uint8_t(50 * r), uint8_t(30 * r), uint8_t(20 * r)};
      // The cursor area starts at x = 60: slot 0's outermost left column stays off.
      const Rgb left = c == 0 && r == 5 ? base(59, 497) : ring;
      EXPECT_EQ(screen(x - r, 497), left) << c << " left " << r;
      EXPECT_EQ(screen(x + 90 + r, 497), ring) << c << " right " << r;
      EXPECT_EQ(screen(x + 40, 482 - r), ring) << c << " top " << r;
      EXPECT_EQ(screen(x + 40, 512 + r), ring) << c << " bottom " << r;
    }
  }
  // Slot 5 starts at 110 * 5 + 64 = 614, so its outermost right ring is at 614 + 95 = 709, the
  // last column of the cursor area.
  EXPECT_EQ(screen(709, 497), (Rgb{250, 150, 100}));
}

TEST_F(OfficeScreen, CursorLeavesNoTraceWhenItMoves) {
  st().Cursor = 2;
  KerHyouji(t.g);
  st().Cursor = 3;
  KerHyouji(t.g);
  const int old = 110 * 2 + 64;
  // After the move, the places of all six rings around slot 2 must show the base layer again; the
  // left and the bottom side are sampled.
  for (int r = 0; r < 6; ++r) {
    EXPECT_EQ(screen(old - r, 497), base(old - r, 497)) << r;
    EXPECT_EQ(screen(old + 40, 512 + r), base(old + 40, 512 + r)) << r;
  }
}

TEST_F(OfficeScreen, FacesInTheirPlacesWithFrames) {
  // The first place is the working one and the other five are the waiting ones, 96 pixels apart.
  // JOrder maps a place to the employee standing there.
  const int xs[] = {64, 224, 320, 416, 512, 608};
  for (int q = 0; q < 6; ++q) {
    const int x = xs[q];
    const Surface& face = t.g.pic.FaceP[st().JOrder[q]];
    EXPECT_EQ(screen(x, 320), (Rgb{19, 14, 10})) << q;
    EXPECT_EQ(screen(x + 95, 415), (Rgb{19, 14, 10})) << q;
    EXPECT_EQ(screen(x + 3, 400), (Rgb{191, 136, 95})) << q;
    EXPECT_EQ(screen(x + 92, 323), (Rgb{191, 136, 95})) << q;
    EXPECT_EQ(screen(x + 48, 368), face.rgb(48, 48)) << q;
    // Stamina is written on the waiting faces; for the acting employee this test expects no number
    // on the face.
    if (q > 0) expectText(numberText(st().HP[st().JOrder[q]]), x, 323, 10, true, kBlack);
  }
}

}  // namespace
}  // namespace mof
