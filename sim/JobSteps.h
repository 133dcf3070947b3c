#pragma once
// Steps shared by several jobs: stamina costs and the ring burst.
#include "game/Game.h"
#include "gfx/RingBurst.h"

namespace mof {

// Stamina never drops below 0.
inline void tire(GameState& st, int e, int cost) {
  st.HP[e] = Integer(st.HP[e] > cost ? st.HP[e] - cost : 0);
}

// One burst of five rings at a random spot of the field.
inline void ringBurst(Game& g, RingStyle style) {
  const int x = g.rng.draw(10) * 34;
  const int y = g.rng.draw(10) * 16;
  drawRingBurst(g, style, x, y);
}

// The line width the repeated care jobs draw with.
inline void setRingWidth(Game& g, int width) { g.Display[kScreen].lineWidth = width; }

}  // namespace mof
