// Many whole games with random keys: after every handled input the rules'
// invariants hold, and every game ends by bankruptcy or the ending within
// the turns the rules allow. MOF_SOAK_GAMES sets how many (default 1000).
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "tests/support/Invariants.h"
#include "tests/support/TestGame.h"

namespace mof::test {
namespace {

int gamesToPlay() {
  const char* n = std::getenv("MOF_SOAK_GAMES");
  return n ? std::atoi(n) : 1000;
}

// Keys weighted towards Down, Left and Right, with some Up and space; no Esc
// and no click, so that only the rules end a game.
int randomKey(std::mt19937& keys) {
  static constexpr int kCodes[] = {KeyDown,  KeyDown,  KeyDown,  KeyDown, KeyLeft, KeyLeft,
                                   KeyRight, KeyRight, KeyRight, KeyUp,   KeySpace};
  return kCodes[keys() % std::size(kCodes)];
}

// A careful player heads for the most useful card left: selling first, the
// plan when the cheerful seller writes it, never more horoi. Most of its
// keys still come at random, so the farm sees every kind of day.
int carefulKey(const GameState& st, std::mt19937& keys) {
  if (keys() % 4 == 0) return randomKey(keys);
  auto worth = [&](int job) {
    switch (job) {
      case 0:
        return st.Esa > 3000 ? 1 : 5;  // feed only when it runs low
      case 1:
        return st.Funds < 2000 ? 1 : 3;
      case 3:
        return st.StageCount[4] > 0 ? 9 : 1;
      case 6:  // the seller's plan deals a sale every day; the old hand's buys horoi
        return st.actor() == 2 ? 10 : st.actor() == 0 ? 0 : 5;
      case 8:
        return 0;
      default:
        return 6;
    }
  };
  int best = -1;
  for (int c = 0; c < 6; ++c)
    if (!st.CardUsed[c] && (best < 0 || worth(st.Card[c]) > worth(st.Card[best]))) best = c;
  if (best < 0 || best == st.Cursor) return KeyDown;
  return best < st.Cursor ? KeyLeft : KeyRight;
}

struct Outcome {
  std::string broken;
  int cardsPlayed = 0;
  Byte finalMode = 0;
  bool ended = false;
};

class Soak : public Handlers {
 public:
  Soak(TestGame& t, uint32_t keySeed, bool careful) : t_(t), keys_(keySeed), careful_(careful) {}
  void onTimer(int i) override {
    t_.app.onTimer(i);
    if (!started_ && t_.app.officeReady()) {
      started_ = true;
      feed();
      t_.pf.startScript(50);
    }
  }
  void onInput(const InputEvent& ev) override {
    const GameState& st = t_.g.st;
    int usedBefore = usedCount(), dayBefore = st.Day;
    t_.app.onInput(ev);
    if (st.Day != dayBefore || usedCount() != usedBefore) ++out.cardsPlayed;
    if (out.broken.empty()) out.broken = brokenInvariant(st);
    if (out.cardsPlayed > 45 * 6 || steps_++ > 200000) out.broken += "the game does not end; ";
    if (!out.broken.empty()) t_.pf.requestEnd();
    feed();
  }
  void onQuitRequest() override { t_.app.onQuitRequest(); }
  Outcome out;

 private:
  int usedCount() const {
    int n = 0;
    for (int c = 0; c < 6; ++c) n += t_.g.st.CardUsed[c];
    return n;
  }
  // One key ahead, chosen with the state as the player sees it.
  void feed() {
    int code = careful_ ? carefulKey(t_.g.st, keys_) : randomKey(keys_);
    t_.pf.addStep({InputEvent{InputEvent::Kind::Key, code}, std::nullopt});
  }
  TestGame& t_;
  std::mt19937 keys_;
  bool careful_;
  bool started_ = false;
  int steps_ = 0;
};

Outcome playOneGame(uint64_t seed) {
  TestGame t;
  t.g.rng.seed(seed);
  Soak soak(t, uint32_t(seed * 7919 + 1), seed % 2 == 0);
  t.app.Form_Load();
  t.loop.run(soak);
  soak.out.finalMode = t.g.st.Mode;
  soak.out.ended = t.pf.endRequested();
  return soak.out;
}

TEST(Soak, EveryGameKeepsTheRulesAndEnds) {
  int games = gamesToPlay(), endings = 0, bankruptcies = 0;
  for (int n = 0; n < games; ++n) {
    Outcome o = playOneGame(uint64_t(n) + 1);
    ASSERT_EQ(o.broken, "") << "game with seed " << n + 1;
    ASSERT_TRUE(o.ended) << "seed " << n + 1;
    ASSERT_TRUE(o.finalMode == ModeEnding || o.finalMode == ModeGameOver) << "seed " << n + 1;
    endings += o.finalMode == ModeEnding;
    bankruptcies += o.finalMode == ModeGameOver;
  }
  RecordProperty("endings", endings);
  RecordProperty("bankruptcies", bankruptcies);
  std::printf("%d games: %d endings, %d bankruptcies\n", games, endings, bankruptcies);
}

}  // namespace
}  // namespace mof::test
