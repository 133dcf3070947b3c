#pragma once
// Shorthands of the game rules: sounds in the context of a game.
#include "gfx/Game.h"
#include "sound/Sound.h"

namespace mof {

inline void Play(Game& g, int PA) { Play(g.st, g.pf, PA); }

}  // namespace mof
