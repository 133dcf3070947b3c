/*
 * Checks the estimate that Mitumori shows for a job, first as two lines of text and then as
 * pixels. The parameterised cases set employee, multiplier and horoi count on the fixture's state,
 * then compare both the lines kept in the game and those estimateLines gives for that state with
 * the expected pair. The drawing tests take Display[2] as the box's empty background, so anything
 * left over from an earlier estimate shows up as a difference.
 */
#include "sim/Estimate.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/support/JobFixture.h"

namespace mof {
namespace {

using test::JobTest;
using Lines = std::array<std::string, 2>;

struct EstimateCase {
  int kind, employee, horoi, multiplier;
  Lines expected;
};

class Estimates : public JobTest, public ::testing::WithParamInterface<EstimateCase> {};

TEST_P(Estimates, ShowsTheTwoLines) {
  const EstimateCase& c = GetParam();
  actAs(c.employee, c.multiplier);
  st.HoroiCount = Byte(c.horoi);
  Mitumori(tg.g, c.kind);
  EXPECT_EQ(tg.g.shownEstimate, c.expected);
  EXPECT_EQ(estimateLines(st, c.kind), c.expected);
}

// In the feed cases the amount is 200 × horoi × multiplier: 200 × 2 × 2 = 800, and 200 × 20 × 2 =
// 8000. In the egg cases the count is horoi × multiplier, so 20 × 2 = 40 eggs, which at 200 each
// cost 8000.
INSTANTIATE_TEST_SUITE_P(
    Mitumori, Estimates,
    ::testing::Values(EstimateCase{0, 0, 2, 2, {"えさを 800 買います", "資金を 480使います"}},
                      EstimateCase{0, 0, 2, 1, {"えさを 400 買います", "資金を 240使います"}},
                      EstimateCase{0, 1, 20, 2, {"えさを 8000 買います", "資金を 1600使います"}},
                      EstimateCase{1, 0, 2, 2, {"たまごを 4 個買います", "150 × 4 ＝ 600"}},
                      EstimateCase{1, 5, 20, 2, {"たまごを 40 個買います", "200 × 40 ＝ 8000"}},
                      EstimateCase{1, 1, 6, 1, {"たまごを 6 個買います", "80 × 6 ＝ 480"}},
                      EstimateCase{2, 0, 2, 1, {"", "モフリカンをきたえます"}},
                      EstimateCase{3, 0, 2, 1, {"", "モフリカンを売ってきます"}},
                      EstimateCase{4, 0, 2, 1, {"お休みします", "体力が回復します"}},
                      EstimateCase{5, 0, 2, 1, {"", "たまごをあたためます"}},
                      EstimateCase{6, 0, 2, 1, {"", "次回の計画を考えます"}},
                      EstimateCase{7, 0, 2, 1, {"", "えさをあげます"}},
                      EstimateCase{8, 0, 2, 1, {"ホロイを買ってきます", "仕入れ量が増えます"}},
                      EstimateCase{9, 0, 2, 1, {"", "--------"}}, EstimateCase{10, 0, 2, 1, {"", ""}},
                      EstimateCase{11, 0, 2, 1, {"", ""}}));

bool sameArea(const Surface& a, const Surface& b, Rect r) {
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
    }
  }
  return true;
}

bool hasColour(const Surface& s, Rect r, Rgb c) {
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      if (s.rgb(x, y) == c) return true;
    }
  }
  return false;
}

// The two lines split the box without gap or overlap, rows 150 to 164 and 165 to 189, because the
// loops above stop before y + h.
constexpr Rect kBox{50, 150, 190, 40}, kLine1{50, 150, 190, 15}, kLine2{50, 165, 190, 25};

TEST_F(JobTest, EstimateBoxIsDrawnOnTheScreenAndErasesTheLastOne) {
  Game& g = tg.g;
  Mitumori(g, 4);
  EXPECT_TRUE(hasColour(g.Display[0].px, kLine1, st.ColWhite));
  EXPECT_TRUE(hasColour(g.Display[0].px, kLine2, st.ColWhite));
  Mitumori(g, 2);  // a job with a second line only
  EXPECT_TRUE(sameArea(g.Display[0].px, g.Display[2].px, kLine1));
  EXPECT_TRUE(hasColour(g.Display[0].px, kLine2, st.ColWhite));
  EXPECT_TRUE(sameArea(g.Display[0].px, g.Display[1].px, kBox));
  Mitumori(g, 10);  // the bonus card leaves the box empty
  EXPECT_TRUE(sameArea(g.Display[0].px, g.Display[2].px, kBox));
}

// Black at x = 60, white one pixel to the right: in each row the first
// pixel of the text is never the white one.
TEST_F(JobTest, EstimateHasABlackEdgeOnTheLeft) {
  Game& g = tg.g;
  Mitumori(g, 9);
  const Surface& s = g.Display[0].px;
  int rowsWithText = 0;
  for (int y = kLine2.y; y < kLine2.y + kLine2.h; ++y) {
    for (int x = kLine2.x; x < kLine2.x + kLine2.w; ++x) {
      // The first pixel unlike the background is the row's leftmost text pixel. The break below
      // ends the row there, so white further right is allowed.
      if (s.pixel(x, y) == g.Display[2].px.pixel(x, y)) continue;
      EXPECT_NE(s.rgb(x, y), st.ColWhite) << x << "," << y;
      EXPECT_GE(x, 60);
      ++rowsWithText;
      break;
    }
  }
  // Without this, a box with no text at all would pass.
  EXPECT_GT(rowsWithText, 0);
}

}  // namespace
}  // namespace mof
