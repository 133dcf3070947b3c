/*
 * Tests the jobs behind the cards from two sides. One test prepares two games alike, plays a card
 * through Kettei in the first, calls the matching job directly in the second, and compares sounds
 * and state. The other plays seeded games to their end through key presses: it copies the state
 * before a turn, presses the key, then compares the change in funds and score with a prediction
 * and checks the invariants. The copy must come first, because the turn overwrites what the
 * prediction needs.
 */
#include "sim/Jobs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "tests/support/Invariants.h"
#include "tests/support/JobFixture.h"

namespace mof {
namespace {

using test::JobTest;
using test::TestGame;

// ---- Dispatch ----

struct Outcome {
  std::vector<std::string> sounds;
  Long funds, esa, score;
  std::array<Integer, 6> counts;
  std::array<Integer, 7> hp;
  int horoi, bonusJ;
  std::optional<Byte> planHint;
  bool operator==(const Outcome&) const = default;
};

Outcome outcome(TestGame& t, size_t from) {
  const GameState& s = t.g.st;
  return {t.soundsSince(from), s.Funds,  s.Esa,     s.Score, s.StageCount, s.HP,
          s.HoroiCount,        s.BonusJ, s.PlanHint};
}

// A game with employee 2 acting first, the farm as loaded, every draw 0.6.
void prepare(TestGame& t, int kind) {
  t.toOffice();
  GameState& s = t.g.st;
  // With this order turn 2 is also employee 2, whose HP is set below and whose lines the test
  // reads from JMes[2].
  for (int i = 0; i < 6; ++i) s.JOrder[i] = Byte(i);
  s.JTurn = 2;
  s.Multiplier = 2;
  s.HP[2] = 30;
  s.Cursor = 3;
  s.Card[3] = Byte(kind);
  t.g.rng.pin(0.6);
}

class Dispatch : public ::testing::TestWithParam<int> {};

TEST_P(Dispatch, ShowsTheJobsLineThenRunsItsJob) {
  static const std::array<void (*)(Game&), 11> jobs{
      EsaKau, TamagoKau, Kitaeru, Uru, Oyasumi, Atatameru, Keikakusyo, Touban, HoroiKau, Kyuuryou, Bonus};
  int kind = GetParam();
  TestGame viaCard, direct;
  prepare(viaCard, kind);
  prepare(direct, kind);
  size_t from = viaCard.sounds.size(), fromDirect = direct.sounds.size();
  Kettei(viaCard.g);
  // Kind 11 has no job, so the second game stays as prepared and Kettei must change nothing
  // compared here.
  if (kind < 11) jobs[kind](direct.g);
  EXPECT_EQ(viaCard.g.shownMessage, viaCard.g.st.JMes[2][kind + 2]);
  EXPECT_EQ(outcome(viaCard, from), outcome(direct, fromDirect));
}

INSTANTIATE_TEST_SUITE_P(Kettei, Dispatch, ::testing::Range(0, 12));

// ---- Whole games ----

struct Before {
  int kind, actor, multiplier, hp, horoi;
  Long funds, score;
  int eggSlots;
  Long saleValue, saleScore;
};

int occupied(const std::array<Byte, kSlotTable>& table, int from, int to) {
  int n = 0;
  for (int s = from; s <= to; ++s) n += table[s] != 0;
  return n;
}

Before before(const GameState& s) {
  Before b{s.Card[s.Cursor],
           s.actor(),
           s.Multiplier,
           s.HP[s.actor()],
           s.HoroiCount,
           s.Funds,
           s.Score,
           occupied(s.TamagoWarmth, 1, 100),
           0,
           0};
  // Both divisions round down per creature: prices 57 and 58 add 5 + 5 = 10 to the score, not 11.
  for (int slot = 1; slot <= 199; ++slot) {
    if (s.YoroiTraining[slot] == 0) continue;
    int p = std::clamp(s.UruSkill[b.actor] * s.YoroiTraining[slot] / 10, 50, 999);
    b.saleValue += p;
    b.saleScore += p / 10;
  }
  return b;
}

// What the played card may take from or bring to the funds and the score.
std::pair<Long, Long> expectedGain(const Before& b, const GameState& s) {
  bool able = b.hp > 0;
  switch (b.kind) {
    case 0:
      // The inner product is cut to whole tens first: skill 3 and horoi 5 give 15 / 10 = 1, so
      // multiplier 2 costs 40, not 60.
      return {able ? -20 * b.multiplier * (s.EsaSkill[b.actor] * b.horoi / 10) : 0, 0};
    case 1:
      // Here s is the state after the turn, so the price covers the egg slots newly filled.
      return {-Long(s.TamagoSkill[b.actor]) * (occupied(s.TamagoWarmth, 1, 100) - b.eggSlots), 0};
    case 3:
      return able ? std::pair{b.saleValue, b.saleScore} : std::pair<Long, Long>{0, 0};
    case 8:
      return {able ? -5000 * (b.horoi == 18 ? 1 : b.multiplier) : 0, 0};
    case 9:
      return {-1000, 0};
    case 10:
      return {-1500, 0};
    default:
      return {0, 0};
  }
}

struct GameSummary {
  int turns = 0, mostCreatures = 0;
};

// One game, each turn the card under a random unplayed slot.
GameSummary playRandomGame(uint64_t seed, Long startFunds) {
  TestGame t;
  t.toOffice();
  GameState& s = t.g.st;
  s.JOrder = {4, 1, 2, 3, 0, 5};
  s.Funds = startFunds;
  t.g.rng.seed(seed);
  std::mt19937 player{uint32_t(seed)};
  GameSummary sum;
  while (s.Mode == ModePlaying && !t.pf.endRequested() && !::testing::Test::HasFatalFailure()) {
    std::vector<int> open;
    for (int slot = 0; slot < 6; ++slot) {
      if (!s.CardUsed[slot]) open.push_back(slot);
    }
    // The player draws from its own generator, so choosing a card uses up none of the game's
    // draws. The modulo needs at least one unplayed card.
    int target = open[player() % open.size()];
    while (s.Cursor != target) t.app.Display_KeyDown(s.Cursor < target ? KeyRight : KeyLeft);
    // Taken once the cursor has arrived, since the kind is read from the card under it.
    Before b = before(s);
    t.app.Display_KeyDown(KeyDown);
    ++sum.turns;
    std::string where = "seed " + std::to_string(seed) + ", day " + std::to_string(s.Day) + ", card " +
                        std::to_string(b.kind) + " by " + std::to_string(b.actor);
    auto [funds, score] = expectedGain(b, s);
    EXPECT_EQ(s.Funds - b.funds, funds) << where;
    EXPECT_EQ(s.Score - b.score, score) << where;
    EXPECT_EQ(test::brokenInvariant(s), "") << where;
    int total = s.StageCount[StageEggs] + s.StageCount[StageBabies] + s.StageCount[StageChildren] +
                s.StageCount[StageAdults] + s.StageCount[StageArmoured];
    sum.mostCreatures = std::max(sum.mostCreatures, total);
  }
  return sum;
}

TEST(WholeGames, KeepEveryValueInItsRangeAndMoneyInItsRules) {
  int mostCreatures = 0, longest = 0;
  for (uint64_t seed = 1; seed <= 24 && !HasFatalFailure(); ++seed) {
    // Odd seeds start poor and even seeds rich, so both ends of the money rules are played.
    GameSummary sum = playRandomGame(seed, seed % 2 ? 3000 : 2000000);
    mostCreatures = std::max(mostCreatures, sum.mostCreatures);
    longest = std::max(longest, sum.turns);
  }
  // Six cards a day for 45 days make 270 turns.
  EXPECT_EQ(longest, 270);  // some game reached the end of day 45
  EXPECT_GE(mostCreatures, 190);
}

}  // namespace
}  // namespace mof
