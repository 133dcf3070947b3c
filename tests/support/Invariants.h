#pragma once
// What must hold between any two inputs of any game.
#include <string>

#include "state/GameState.h"

namespace mof::test {

// Empty when everything holds; otherwise what does not.
std::string brokenInvariant(const GameState& st);

}  // namespace mof::test
