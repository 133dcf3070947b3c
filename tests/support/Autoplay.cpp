#include "tests/support/Autoplay.h"

#include <iterator>

namespace mof::test {

namespace {

// How much the careful player wants to play job kind `job` now.
int worth(const GameState& st, int job) {
  switch (job) {
    case 0:
      return st.Esa > 3000 ? 1 : 5;  // feed only when it runs low
    case 1:
      return st.Funds < 2000 ? 1 : 3;
    case 3:
      return st.StageCount[StageArmoured] > 0 ? 9 : 1;
    case 6:  // the seller's plan deals a sale every day; the old hand's buys horoi
      return st.actor() == 2 ? 10 : st.actor() == 0 ? 0 : 5;
    case 8:
      return 0;
    default:
      return 6;
  }
}

}  // namespace

int carefulKey(const GameState& st) {
  if (st.Mode != ModePlaying) return KeyDown;
  int best = -1;
  for (int c = 0; c < 6; ++c)
    if (!st.CardUsed[c] && (best < 0 || worth(st, st.Card[c]) > worth(st, st.Card[best]))) best = c;
  if (best < 0 || best == st.Cursor) return KeyDown;
  return best < st.Cursor ? KeyLeft : KeyRight;
}

int randomKey(std::mt19937& keys) {
  static constexpr int kCodes[] = {KeyDown,  KeyDown,  KeyDown,  KeyDown, KeyLeft, KeyLeft,
                                   KeyRight, KeyRight, KeyRight, KeyUp,   KeySpace};
  return kCodes[keys() % std::size(kCodes)];
}

void Autoplay::onTimer(int index) {
  app_.onTimer(index);
  if (started_ || !app_.officeReady()) return;
  started_ = true;
  if (onOfficeReady) onOfficeReady();
  if (next_) next_();
}

void Autoplay::onInput(const InputEvent& ev) {
  app_.onInput(ev);
  ++inputs;
  if (next_) next_();
}

}  // namespace mof::test
