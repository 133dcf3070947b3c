#pragma once
// The daily plan: the six cards of a new day.
#include "state/GameState.h"
#include "state/Random.h"

namespace mof {

void KeikakuSakusei(GameState& st, Random& rng);

}  // namespace mof
