/*
 * Checks the state a new game starts with, as HenSyoki fills it in, and the random draws that feed
 * it. Most tests load a fresh GameState through one helper and compare its fields with literal
 * values. Where a draw matters, the generator is pinned before loading, so that the result follows
 * from one known number.
 */
#include <gtest/gtest.h>

#include <array>

#include "state/HenSyoki.h"

namespace mof {
namespace {

// The generator comes in by reference, so a pin set by the test governs the draws made while
// loading. The null callback means that no pictures are framed.
GameState loaded(Random& rng, const std::string& folder = "/opt/game") {
  GameState st;
  HenSyoki(st, rng, folder, nullptr);
  return st;
}

TEST(HenSyoki, LoadValues) {
  Random rng;
  rng.pin(0.99);
  GameState st = loaded(rng);
  EXPECT_EQ(st.Funds, 3000);
  EXPECT_EQ(st.Esa, 10000);
  EXPECT_EQ(st.Score, 0);
  EXPECT_EQ(st.Day, 1);
  EXPECT_EQ(st.HoroiCount, 2);
  EXPECT_EQ(st.StageCount, (std::array<Integer, 6>{10, 10, 10, 10, 10, 0}));
  EXPECT_EQ((std::array<int, 7>{st.Card[0], st.Card[1], st.Card[2], st.Card[3], st.Card[4], st.Card[5],
                                st.Card[6]}),
            (std::array<int, 7>{1, 2, 0, 5, 7, 6, 0}));
  EXPECT_FALSE(st.PlanHint.has_value());
  EXPECT_EQ(st.Mode, 0);
  EXPECT_EQ(st.Multiplier, 0);
  EXPECT_EQ(st.BonusJ, 0);
  EXPECT_EQ(st.ChipNo, (std::array<Byte, 6>{30, 18, 24, 20, 22, 32}));
  EXPECT_EQ(st.AnimFrame, (std::array<Byte, 3>{0, 0, 1}));
  EXPECT_EQ(st.BarDir, (std::array<Integer, 3>{-1, 1, 0}));
  EXPECT_EQ(st.BarColor[2], kBlack);
  EXPECT_EQ(st.BarColor[0], (Rgb{255, 240, 191}));
  EXPECT_EQ(st.ColBrown, (Rgb{90, 50, 30}));
  EXPECT_EQ(st.ColPeach, (Rgb{255, 184, 143}));
  EXPECT_EQ(st.HerdPhase, 1);
  EXPECT_EQ(st.HoroiPhase, 1);
}

// Slot 0 is left out: the farm counts from 1. The warmth, growth and training tables are
// independent, so slots 1 to 10 are in use in all three.
TEST(HenSyoki, FarmHoldsTenOfEachStage) {
  Random rng;
  GameState st = loaded(rng);
  for (int s = 1; s <= 300; ++s) {
    EXPECT_EQ(st.TamagoWarmth[s], s <= 10 ? 1 : 0) << s;
    EXPECT_EQ(st.YoroiTraining[s], s <= 10 ? 1 : 0) << s;
    // Each value is the lowest of its growth stage: 1 starts the first, 71 the second and 161 the
    // third.
    int growth = s <= 10 ? 71 : s <= 20 ? 161 : s <= 30 ? 1 : 0;
    EXPECT_EQ(st.Growth[s], growth) << s;
  }
}

TEST(HenSyoki, HoroiSpeedsAreDrawnOneToFour) {
  // The four values give each speed once: 0.0 gives 1, 0.26 gives int(1.04) + 1 = 2, 0.5 gives 3
  // and 0.999 gives int(3.996) + 1 = 4.
  for (double r : {0.0, 0.26, 0.5, 0.999}) {
    Random rng;
    rng.pin(r);
    GameState st = loaded(rng);
    // The first one is not drawn: its speed is 1 whatever the pin.
    EXPECT_EQ(st.HoroiSpeed[1], 1);
    for (int h = 2; h <= 20; ++h) EXPECT_EQ(st.HoroiSpeed[h], int(r * 4) + 1);
    for (int h = 1; h <= 20; ++h) EXPECT_EQ(st.HoroiX[h], 240);
  }
}

// The roster as the rules state it, row by row and column by column: name,
// feed, egg and sale skills, the three care skills, stamina and its limit.
struct Employee {
  const char* name;
  int esa, tamago, uru, atatame, touban, kitae, hp, hpMax;
};
// Row order is the employee index used by the skill tables. The last row has stamina 500 over a
// limit of 0, so a rule that stamina stays within its limit can hold for the first six only.
constexpr Employee kStatedRoster[7] = {
    {"パウ", 60, 150, 80, 10, 10, 10, 200, 200}, {"クシュリ", 20, 80, 150, 15, 15, 15, 50, 50},
    {"ショピン", 30, 100, 120, 3, 3, 3, 80, 80}, {"ミーサ", 40, 150, 100, 6, 6, 6, 120, 120},
    {"マリ", 40, 150, 100, 6, 6, 6, 120, 120},   {"ケンタ", 60, 200, 50, 3, 3, 3, 150, 150},
    {"社長", 0, 0, 0, 0, 0, 0, 500, 0},
};

TEST(Jnouryoku, EveryEmployeeAsTheRosterStates) {
  Random rng;
  GameState st = loaded(rng);
  for (int e = 0; e < 7; ++e) {
    const Employee& want = kStatedRoster[e];
    // The name points into st, which must outlive this record.
    Employee got{st.JName[e].c_str(), st.EsaSkill[e],   st.TamagoSkill[e], st.UruSkill[e], st.AtatameSkill[e],
                 st.ToubanSkill[e],   st.KitaeSkill[e], st.HP[e],          st.HPMax[e]};
    EXPECT_STREQ(got.name, want.name) << e;
    EXPECT_EQ(
        (std::array{got.esa, got.tamago, got.uru, got.atatame, got.touban, got.kitae, got.hp, got.hpMax}),
        (std::array{want.esa, want.tamago, want.uru, want.atatame, want.touban, want.kitae, want.hp,
                    want.hpMax}))
        << want.name;
  }
}

// A separator is added only when the folder lacks one; the root must stay "/" and not become "//".
TEST(HenSyoki, ProgramFolderEndsInOneSeparator) {
  Random rng;
  EXPECT_EQ(loaded(rng, "/opt/game").AppPath, "/opt/game/");
  EXPECT_EQ(loaded(rng, "/opt/game/").AppPath, "/opt/game/");
  EXPECT_EQ(loaded(rng, "/").AppPath, "/");
}

// The callback copies the brown at the moment it runs. Were it called before the colours are set,
// brownSeen would not hold the final value.
TEST(HenSyoki, FramesPicturesAfterTheColours) {
  Random rng;
  GameState st;
  Rgb brownSeen{};
  HenSyoki(st, rng, "/x", [&] { brownSeen = st.ColBrown; });
  EXPECT_EQ(brownSeen, (Rgb{90, 50, 30}));
}

TEST(Random, DrawsAreFloorOfRTimesN) {
  Random rng;
  // Just under 1 must still give the highest result: 0.999999 * 6 is 5.99, so 5 and never 6.
  rng.pin(0.999999);
  EXPECT_EQ(rng.draw(6), 5);
  rng.pin(0.5);
  EXPECT_EQ(rng.draw(3), 1);
  // Removing the pin brings back the seeded generator; with it in place all 10000 draws would be
  // the same.
  rng.pin(std::nullopt);
  rng.seed(7);
  for (int i = 0; i < 10000; ++i) {
    int d = rng.draw(10);
    ASSERT_GE(d, 0);
    ASSERT_LT(d, 10);
  }
}

}  // namespace
}  // namespace mof
