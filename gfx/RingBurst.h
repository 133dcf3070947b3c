#pragma once
// The ring burst of the care jobs: five growing rings on the field.
#include "game/Game.h"

namespace mof {

// The three colourings of the ring burst.
enum class RingStyle { Training, Incubating, Feeding };

// Five rings around field point (330 + x, 80 + y), then the field is restored
// from the composition buffer.
void drawRingBurst(Game& g, RingStyle style, int x, int y);

}  // namespace mof
