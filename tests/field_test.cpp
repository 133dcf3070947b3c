// The field: the stage sprites' two frames and the horoi on their lane.
#include "gfx/Field.h"

#include <gtest/gtest.h>

#include "tests/support/TestGame.h"

namespace mof {
namespace {

constexpr int kLaneY = 225;

class Field : public ::testing::Test {
 protected:
  void SetUp() override { t.toOffice(); }
  GameState& st() { return t.g.st; }
  const Surface& screen() const { return t.g.Display[0].px; }

  // Display(0) at (x, y) shows cell n of the sprite sheet.
  bool showsCell(int x, int y, int n) const {
    const Surface& chip = t.g.pic.Chip;
    for (int dy = 0; dy < 32; ++dy)
      for (int dx = 0; dx < 32; ++dx)
        if (screen().pixel(x + dx, y + dy) != chip.pixel(32 * (n % 6) + dx, 32 * (n / 6) + dy)) return false;
    return true;
  }
  void expectColumn(const std::array<int, 5>& cells) {
    for (int s = 0; s < 5; ++s) EXPECT_TRUE(showsCell(288, 64 + 32 * s, cells[s])) << "stage " << s;
  }
  // A horoi of cell n with its mask drawn over the lane's background at (x, y).
  void expectHoroi(int n, int x, int y) {
    const Surface& chip = t.g.pic.Chip;
    const Surface& lane = t.g.Display[2].px;
    const int sx = 32 * (n % 6), sy = 32 * (n / 6);
    int silhouette = 0;
    for (int dy = 0; dy < 32; ++dy)
      for (int dx = 0; dx < 32; ++dx) {
        const uint32_t bg = lane.pixel(x + dx, y + dy), mask = chip.pixel(sx + 64 + dx, sy + dy);
        const uint32_t sprite = chip.pixel(sx + dx, sy + dy);
        const uint32_t shown = screen().pixel(x + dx, y + dy);
        if (mask == 0) {
          ASSERT_EQ(sprite, 0xffffffu) << "sprite background at " << dx << "," << dy;
          ASSERT_EQ(shown, bg) << "the field shows through at " << dx << "," << dy;
        } else {
          ASSERT_EQ(shown, (bg | mask) & sprite) << dx << "," << dy;
          ++silhouette;
        }
      }
    EXPECT_GT(silhouette, 100);
  }
  // At every silhouette pixel the sprite's red and blue show whatever lies
  // beneath (the mask's near-white keeps only the green's low bits of it).
  void expectInFront(int n, int x, int y) {
    const Surface& chip = t.g.pic.Chip;
    const int sx = 32 * (n % 6), sy = 32 * (n / 6);
    for (int dy = 0; dy < 32; ++dy)
      for (int dx = 0; dx < 32; ++dx) {
        if (chip.pixel(sx + 64 + dx, sy + dy) == 0) continue;
        const Rgb sprite = chip.rgb(sx + dx, sy + dy), shown = screen().rgb(x + dx, y + dy);
        ASSERT_EQ(shown.r, sprite.r) << dx << "," << dy;
        ASSERT_EQ(shown.b, sprite.b) << dx << "," << dy;
      }
  }
  test::TestGame t;
};

TEST_F(Field, StageSpritesAlternateFrames) {
  const std::array<int, 5> frame0{30, 18, 24, 20, 22}, frame1{31, 19, 25, 21, 23};
  expectColumn(frame0);
  // The first tick negates the phase to -1 and shows frame 0 again.
  for (const auto& cells : {frame0, frame1, frame0, frame1}) {
    t.app.Timer2_Timer();
    expectColumn(cells);
  }
}

TEST_F(Field, StageColumnShowsAllFiveWhateverTheCounts) {
  st().StageCount = {};
  t.app.Timer2_Timer();
  t.app.Timer2_Timer();
  expectColumn({31, 19, 25, 21, 23});
}

TEST_F(Field, HoroiMoveWithOneDrawEachAndWrapPast720) {
  st().HoroiCount = 3;
  st().HoroiX[1] = 719;
  st().HoroiSpeed[1] = 1;
  st().HoroiX[2] = 500;
  st().HoroiSpeed[2] = 4;
  st().HoroiX[3] = 718;
  st().HoroiSpeed[3] = 3;
  t.g.rng.pin(0.0);  // every draw 0
  t.app.Timer3_Timer();
  EXPECT_EQ(st().HoroiX[1], 720);  // 720 is not past the end
  EXPECT_EQ(st().HoroiX[2], 504);
  EXPECT_EQ(st().HoroiX[3], 240);
  t.g.rng.pin(0.99);  // every draw 2
  t.app.Timer3_Timer();
  EXPECT_EQ(st().HoroiX[1], 240);
  EXPECT_EQ(st().HoroiX[2], 510);
  EXPECT_EQ(st().HoroiX[3], 245);
}

TEST_F(Field, ExactlyOneRandomDrawPerHoroiPerTick) {
  st().HoroiCount = 20;
  for (int i = 1; i <= 20; ++i) st().HoroiX[i] = Integer(300 + i);
  t.g.rng.pin(std::nullopt);
  t.g.rng.seed(7);
  Random expected = t.g.rng;
  std::array<Integer, 21> before = st().HoroiX;
  t.app.Timer3_Timer();
  for (int i = 1; i <= 20; ++i)
    EXPECT_EQ(st().HoroiX[i], before[i] + st().HoroiSpeed[i] + expected.draw(3)) << i;
  EXPECT_EQ(t.g.rng.real(), expected.real());
}

TEST_F(Field, HoroiDrawnWithMasksInAlternateFrames) {
  st().HoroiCount = 1;
  st().HoroiX[1] = 400;
  st().HoroiSpeed[1] = 1;
  t.g.rng.pin(0.0);
  t.app.Timer3_Timer();  // frame 0 at x 401
  expectHoroi(32, 401, kLaneY + 1);
  t.app.Timer3_Timer();  // frame 1 at x 402
  expectHoroi(33, 402, kLaneY + 1);
}

TEST_F(Field, LaterHoroiInFrontAndOnePixelLower) {
  st().HoroiCount = 20;
  for (int i = 1; i <= 20; ++i) st().HoroiX[i] = 500;
  PutHoroi(t.g, 0);
  // Horoi 20 with its top at y = 245 covers the others.
  expectInFront(32, 500, 245);
}

TEST_F(Field, NothingOutsideTheLaneReachesTheScreen) {
  st().HoroiCount = 2;
  st().HoroiX[1] = 240;  // left of the lane
  st().HoroiX[2] = 710;  // across its right end
  PutHoroi(t.g, 0);
  for (int y = 225; y < 275; ++y) {
    EXPECT_EQ(screen().pixel(271, y), t.g.Display[2].px.pixel(271, y)) << y;
    EXPECT_EQ(screen().pixel(720, y), t.g.Display[2].px.pixel(720, y)) << y;
  }
}

}  // namespace
}  // namespace mof
