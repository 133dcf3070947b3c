#pragma once
// Everything the employees say.
#include "state/GameState.h"

namespace mof {

void JmesTouroku(GameState& st);

}  // namespace mof
