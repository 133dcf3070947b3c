#pragma once
// The estimate box above the message window.
#include <array>
#include <string>

#include "game/Game.h"

namespace mof {

// Shows the two lines, white on a black shadow, and keeps them as shown.
void drawEstimate(Game& g, const std::array<std::string, 2>& lines);

}  // namespace mof
