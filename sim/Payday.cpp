#include "game/Game.h"
#include "gfx/Panels.h"
#include "sim/Jobs.h"

namespace mof {

namespace {

// Pay in steps of 100, with a sound on every even step.
void payOut(Game& g, int steps, Effect sound) {
  for (int s = 1; s <= steps; ++s) {
    if (s % 2 == 0) Play(g, sound);
    g.st.Funds -= 100;
    Doram(g);
    Ueito(g, 20);
  }
}

}  // namespace

void Kyuuryou(Game& g) { payOut(g, 10, SeCoins); }

void Bonus(Game& g) {
  payOut(g, 15, SeGlints);
  g.st.BonusJ = Byte(g.st.actor());
}

}  // namespace mof
