/*
 * Checks which six cards KeikakuSakusei deals for a given planner, farm, day and stamina. Each
 * table case goes through plan(), which loads a start state, overwrites the values that matter,
 * pins the random generator to one number and reads the dealt cards back. The last test leaves the
 * generator free and repeats its draws with a second one on the same seed, so it also fixes the
 * number and order of the draws. Slots 0 to 3 vary with the planner, while on ordinary days slots
 * 4 and 5 mostly hold 7 and 6.
 */
#include "sim/Plan.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "state/HenSyoki.h"

namespace mof {
namespace {

using Cards = std::array<int, 6>;

// The defaults describe an ordinary farm with eggs, armored creatures, enough feed and rested
// employees, so a case names just what it changes. Designated initializers must follow the order
// of declaration, so reordering these fields breaks the cases.
struct Setup {
  // An empty value stands for the state before any plan has been written, which differs from
  // planner 0.
  std::optional<Byte> planner;
  int eggs = 10, hatched = 30, armored = 10;
  Long esa = 5000;
  double r = 0.1;  // what every draw returns
  int day = 2, horoi = 2, hp1 = 50, hp2 = 80;
};

GameState loaded() {
  // The start state uses a generator of its own, so loading takes no draws from the one a test
  // pins or seeds.
  Random rng;
  GameState st;
  HenSyoki(st, rng, "/opt/game", nullptr);
  return st;
}

void prepare(GameState& st, const Setup& s) {
  st.PlanHint = s.planner;
  // Index 0 holds the eggs, 1 the hatched and 4 the armored creatures; the other stages are
  // emptied so that they cannot influence the plan.
  st.StageCount = {Integer(s.eggs), Integer(s.hatched), 0, 0, Integer(s.armored), 0};
  st.Esa = s.esa;
  st.Day = Integer(s.day);
  st.HoroiCount = Byte(s.horoi);
  // Stamina is set for employees 1 and 2, the two that the tired cases lower; the others keep what
  // HenSyoki gave them.
  st.HP[1] = Integer(s.hp1);
  st.HP[2] = Integer(s.hp2);
}

Cards cards(const GameState& st) {
  return {st.Card[0], st.Card[1], st.Card[2], st.Card[3], st.Card[4], st.Card[5]};
}

Cards plan(const Setup& s) {
  GameState st = loaded();
  prepare(st, s);
  Random rng;
  // With the generator pinned, every random card of the plan comes from the same r, which makes
  // the outcome a fixed list.
  rng.pin(s.r);
  KeikakuSakusei(st, rng);
  return cards(st);
}

struct PlanCase {
  const char* what;
  Setup setup;
  Cards expected;
};

// googletest finds this overload through the namespace of PlanCase and prints the case's
// description in place of its raw bytes.
void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.what; }

class Plans : public ::testing::TestWithParam<PlanCase> {};

// For r = 0.3, floor(5 * 0.3) = 1 gives card 1, eggs. For r = 0.7 the pick is 3, rest, which is
// card 4; on a farm with both eggs and armored creatures it becomes card 5, incubate, hence the
// seller's 3, 0, 5, 5.
TEST_P(Plans, DealsTheCards) { EXPECT_EQ(plan(GetParam().setup), GetParam().expected) << GetParam().what; }

// Random cards with every draw r: u = floor(5r) picks buy feed, buy eggs,
// train, rest, incubate; the farm then bends some of them.
INSTANTIATE_TEST_SUITE_P(
    KeikakuSakusei, Plans,
    ::testing::Values(
        PlanCase{"no plan written yet: horoi first", {.planner = std::nullopt, .r = 0.1}, {8, 0, 0, 0, 7, 6}},
        PlanCase{"first planner, eggs", {.planner = 0, .r = 0.3}, {8, 1, 1, 1, 7, 6}},
        PlanCase{"first planner at 20 horoi", {.planner = 0, .r = 0.3, .horoi = 20}, {1, 1, 1, 1, 7, 6}},
        PlanCase{
            "slot 0 is counted, never changed", {.planner = 0, .r = 0.9, .horoi = 20}, {5, 0, 5, 5, 7, 6}},
        PlanCase{"resting planner, low feed, nobody to feed",
                 {.planner = 1, .hatched = 0, .esa = 400},
                 {4, 4, 4, 0, 4, 6}},
        PlanCase{"seller", {.planner = 2, .r = 0.1}, {3, 0, 0, 0, 7, 6}},
        PlanCase{"egg buyer at 500 feed", {.planner = 4, .esa = 500}, {1, 1, 1, 1, 7, 6}},
        PlanCase{"egg buyer at 499 feed", {.planner = 4, .esa = 499}, {1, 1, 1, 0, 7, 6}},
        PlanCase{"payday, any planner", {.planner = 3, .day = 10}, {10, 9, 9, 9, 9, 9}},
        PlanCase{"payday 40", {.planner = 5, .day = 40}, {10, 9, 9, 9, 9, 9}},
        // Random cards of each farm (seller's style: slots 1-3 random).
        PlanCase{"both: train", {.planner = 2, .r = 0.5}, {3, 0, 2, 2, 7, 6}},
        PlanCase{"both: rest becomes incubate", {.planner = 2, .r = 0.7}, {3, 0, 5, 5, 7, 6}},
        PlanCase{
            "eggs only: train becomes incubate", {.planner = 2, .armored = 0, .r = 0.5}, {3, 0, 5, 5, 7, 6}},
        PlanCase{"armored only: rest becomes train", {.planner = 2, .eggs = 0, .r = 0.7}, {3, 0, 2, 2, 7, 6}},
        PlanCase{
            "armored only: incubate becomes train", {.planner = 2, .eggs = 0, .r = 0.9}, {3, 0, 2, 2, 7, 6}},
        PlanCase{"neither: train becomes rest",
                 {.planner = 2, .eggs = 0, .armored = 0, .r = 0.5},
                 {3, 4, 4, 4, 7, 6}},
        PlanCase{"neither: incubate becomes rest",
                 {.planner = 2, .eggs = 0, .armored = 0, .r = 0.9},
                 {3, 4, 4, 4, 7, 6}},
        // Corrections of the careful planner.
        PlanCase{"many eggs and armored, 5000 feed",
                 {.planner = 3, .eggs = 60, .armored = 60, .esa = 5000},
                 {5, 5, 2, 0, 7, 6}},
        PlanCase{"many eggs and armored, 7000 feed",
                 {.planner = 3, .eggs = 60, .armored = 60, .esa = 7000},
                 {5, 5, 2, 2, 7, 6}},
        PlanCase{"many armored", {.planner = 3, .armored = 60, .esa = 5000}, {2, 0, 2, 0, 7, 6}},
        PlanCase{
            "many armored, a tired employee", {.planner = 3, .armored = 60, .hp1 = 9}, {2, 2, 4, 0, 7, 6}},
        PlanCase{"21 of each, low feed, tired",
                 {.planner = 3, .eggs = 25, .armored = 25, .esa = 800, .hp1 = 5},
                 {5, 0, 4, 0, 7, 6}},
        PlanCase{"20 of each is not many",
                 {.planner = 3, .eggs = 20, .armored = 20, .r = 0.3},
                 {1, 1, 1, 1, 7, 6}},
        PlanCase{"four incubate cards", {.planner = 3, .r = 0.9}, {0, 0, 5, 5, 7, 6}},
        PlanCase{"the second employee tired", {.planner = 3, .r = 0.3, .hp2 = 9}, {1, 1, 4, 1, 7, 6}},
        PlanCase{
            "feed for the armored", {.planner = 3, .armored = 20, .esa = 1999, .r = 0.3}, {1, 1, 1, 0, 7, 6}},
        // The trainer.
        PlanCase{"trainer with armored", {.planner = 5, .r = 0.1}, {2, 0, 0, 0, 7, 6}},
        PlanCase{"trainer keeps eggs below 0.5", {.planner = 5, .r = 0.3}, {2, 1, 1, 1, 7, 6}},
        PlanCase{"trainer without armored", {.planner = 5, .armored = 0, .r = 0.3}, {4, 1, 1, 1, 7, 6}},
        PlanCase{"trainer: four train cards, then repeats",
                 {.planner = 5, .eggs = 0, .r = 0.9},
                 {2, 0, 2, 0, 7, 6}}));

// The trainer's second look at egg cards draws one fresh real per egg card,
// after the random cards, in slot order. With eggs and armored creatures a
// random card is one draw; seeds whose cards are all feed or eggs keep the
// other rules out of the way.
TEST(KeikakuSakusei, TrainerTurnsEggCardsToFeedByFreshDraws) {
  // Both outcomes are counted, so the test fails if no seed ever reached one of the two branches.
  int kept = 0, turned = 0;
  for (uint64_t seed = 1; seed < 2000; ++seed) {
    Random rng, replay;
    rng.seed(seed);
    // Both generators start alike; replay has to make the same calls in the same order as the
    // planner or the expected cards drift apart.
    replay.seed(seed);
    // Slot 0 is the trainer's fixed train card, given that there are armored creatures, and uses
    // no draw.
    std::array<int, 4> expected{2, 0, 0, 0};
    bool onlyFeedOrEggs = true;
    for (int slot = 1; slot < 4; ++slot) {
      expected[slot] = replay.draw(5);
      // Values 0 and 1 are feed and eggs. Seeds with a higher card are passed over, and of three
      // cards about 0.4 * 0.4 * 0.4, or 6 percent, of the seeds remain.
      onlyFeedOrEggs &= expected[slot] <= 1;
    }
    if (!onlyFeedOrEggs) continue;
    // This has to be a second loop: the planner draws all three cards first and then takes one
    // more real for each egg card. Feed cards use up no draw.
    for (int slot = 1; slot < 4; ++slot) {
      if (expected[slot] != 1) continue;
      // A real of 0.3 gives 3 and keeps the eggs, 0.8 gives 8 and turns them to feed; exactly 0.5
      // still keeps them.
      bool toFeed = 10 * replay.real() > 5;
      expected[slot] = toFeed ? 0 : 1;
      ++(toFeed ? turned : kept);
    }
    GameState st = loaded();
    // The default farm has 10 eggs and 10 armored creatures, the condition under which each random
    // card costs a single draw.
    prepare(st, {.planner = 5});
    KeikakuSakusei(st, rng);
    EXPECT_EQ((std::array<int, 4>{st.Card[0], st.Card[1], st.Card[2], st.Card[3]}), expected)
        << "seed " << seed;
  }
  EXPECT_GT(kept, 0);
  EXPECT_GT(turned, 0);
}

}  // namespace
}  // namespace mof
