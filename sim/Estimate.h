#pragma once
// The estimate box of the selected card.
#include <array>
#include <string>

#include "game/Game.h"

namespace mof {

// The two lines for job kind PA and the acting employee.
std::array<std::string, 2> estimateLines(const GameState& st, int PA);
// 見積もり: estimate, the box of job kind PA.
void Mitumori(Game& g, int PA);

}  // namespace mof
