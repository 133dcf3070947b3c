#pragma once
// A recorded game's first line, its end line and its continuation, the
// same on every platform: a new game's header from the clock, how a game
// ended by its state and the last thing that happened in it, and what a
// continued game plays through.
#include <optional>
#include <string_view>
#include <vector>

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

// A game that can be continued: not ended, or ended by Esc, a click or the
// window system rather than by the rules.
bool unfinished(const Record& r);
// The entries a continued game plays: all but the input or request that
// ended it.
std::vector<RecordEntry> entriesToContinue(const Record& r);

}  // namespace mof
