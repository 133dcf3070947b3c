#pragma once
// A recorded game's first line and its end line, the same on every
// platform: a new game's header from the clock, and how a game ended by
// its state and the last thing that happened in it.
#include <optional>
#include <string_view>

#include "record/RecordFormat.h"
#include "state/GameState.h"

namespace mof {

// A seed from the clock, for a game that is not given one.
uint64_t clockSeed();

// The header of a game that starts now, in UTC.
RecordHeader startingHeader(std::string_view gameVersion, Language language, uint64_t seed);

// The end line of a game that has stopped: by the rules (game over, the
// ending), else by the window system's request, a click or Esc.
RecordEnd endOf(const GameState& st, const std::optional<RecordEntry>& last);

}  // namespace mof
