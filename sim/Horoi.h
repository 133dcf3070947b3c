#pragma once
// The horoi's walk along the lane.
#include "game/Game.h"

namespace mof {

// Every shown horoi steps on by its speed and a random 0-2; past the end of
// the lane it starts again at its beginning.
void moveHoroi(Game& g);

}  // namespace mof
