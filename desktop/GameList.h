#pragma once
// mofurican --games: the recorded games, newest first, one line each: the
// date it started, the language, the day reached, the score, how it ended
// and the file.
#include <ostream>

#include "app/CommandLine.h"
#include "game/Game.h"

namespace mof {

// An unfinished game's day and score come from playing its record through.
void listGames(std::ostream& out, EnvLookup env, TextRenderer& text);

}  // namespace mof
