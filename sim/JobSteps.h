#pragma once
// Steps shared by several jobs: stamina costs and the ring burst.
#include "gfx/Game.h"

namespace mof {

// Stamina never drops below 0.
inline void tire(GameState& st, int e, int cost) {
  st.HP[e] = Integer(st.HP[e] > cost ? st.HP[e] - cost : 0);
}

// The three colourings of the ring burst.
enum class RingStyle { Training, Incubating, Feeding };

// One burst of five rings at a random spot of the field, then the field is
// restored from the composition buffer.
void ringBurst(Game& g, RingStyle style);

// The line width the repeated care jobs draw with.
inline void setRingWidth(Game& g, int width) { g.Display[0].lineWidth = width; }

}  // namespace mof
