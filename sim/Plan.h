#pragma once
// The daily plan: the six cards of a new day.
#include "state/GameState.h"
#include "state/Random.h"

namespace mof {

// 計画作成: make the plan.
void KeikakuSakusei(GameState& st, Random& rng);

}  // namespace mof
