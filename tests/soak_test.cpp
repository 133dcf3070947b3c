// Many whole games with random keys: after every handled input the rules'
// invariants hold, and every game ends by bankruptcy or the ending within
// the turns the rules allow. MOF_SOAK_GAMES sets how many (default 25000).
// The games draw nothing: the rules do not read a pixel.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <random>

#include "tests/support/Autoplay.h"
#include "tests/support/Invariants.h"
#include "tests/support/TestGame.h"

namespace mof::test {
namespace {

// How many games to play: MOF_SOAK_GAMES, a whole number from 1 up, or 25000.
// Anything else fails the test rather than playing no game at all.
int gamesToPlay() {
  const char* text = std::getenv("MOF_SOAK_GAMES");
  if (!text) return 25000;
  int n = 0;
  auto [end, ec] = std::from_chars(text, text + std::strlen(text), n);
  if (ec != std::errc() || *end != '\0' || n < 1) return 0;
  return n;
}

struct Outcome {
  std::string broken;
  int cardsPlayed = 0;
  Byte finalMode = 0;
  bool ended = false;
};

// A game played to its end: after each input the invariants are checked and
// the player's next key goes into the script. Even seeds have a careful
// player (with a random key now and then, so the farm sees every kind of
// day), odd seeds one that presses keys at random. Every fourth game starts
// rich, so that the careful player lives to see the ending.
Outcome playOneGame(uint64_t seed) {
  TestGame t(Pixels::None);
  t.g.rng.seed(seed);
  std::mt19937 keys(uint32_t(seed * 7919 + 1));
  const bool careful = seed % 2 == 0;
  const GameState& st = t.g.st;
  Outcome out;
  int steps = 0, day = 0, used = 0;
  auto usedCount = [&] { return std::accumulate(st.CardUsed.begin(), st.CardUsed.begin() + 6, 0); };
  Autoplay player(t.app, [&] {
    if (st.Day != day || usedCount() != used) ++out.cardsPlayed;
    day = st.Day;
    used = usedCount();
    if (out.broken.empty()) out.broken = brokenInvariant(st);
    if (out.cardsPlayed > 45 * 6 || steps++ > 200000) out.broken += "the game does not end; ";
    if (!out.broken.empty()) t.pf.requestEnd();
    int code = careful && keys() % 4 != 0 ? carefulKey(st) : randomKey(keys);
    t.pf.addStep({InputEvent{InputEvent::Kind::Key, code}, std::nullopt});
  });
  player.onOfficeReady = [&] {
    if (seed % 4 == 0) t.g.st.Funds = 2000000;
    day = st.Day;
    used = usedCount();
    t.pf.startScript(50);
  };
  t.app.Form_Load();
  t.loop.run(player);
  out.finalMode = st.Mode;
  out.ended = t.pf.endRequested();
  return out;
}

TEST(Soak, EveryGameKeepsTheRulesAndEnds) {
  int games = gamesToPlay(), endings = 0, bankruptcies = 0;
  ASSERT_GT(games, 0) << "MOF_SOAK_GAMES must be a whole number of games from 1 up, not '"
                      << std::getenv("MOF_SOAK_GAMES") << "'";
  for (int n = 0; n < games; ++n) {
    Outcome o = playOneGame(uint64_t(n) + 1);
    ASSERT_EQ(o.broken, "") << "game with seed " << n + 1;
    ASSERT_TRUE(o.ended) << "seed " << n + 1;
    ASSERT_TRUE(o.finalMode == ModeEnding || o.finalMode == ModeGameOver) << "seed " << n + 1;
    endings += o.finalMode == ModeEnding;
    bankruptcies += o.finalMode == ModeGameOver;
  }
  if (games >= 4) {
    EXPECT_GT(endings, 0) << "no game reached the ending";
  }
  RecordProperty("endings", endings);
  RecordProperty("bankruptcies", bankruptcies);
  std::printf("%d games: %d endings, %d bankruptcies\n", games, endings, bankruptcies);
}

}  // namespace
}  // namespace mof::test
