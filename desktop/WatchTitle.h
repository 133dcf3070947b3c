#pragma once
// The window's title while a record is watched: the game's name, then the
// speed, the pause or the record's end and the keys for them.
#include <string>

#include "lang/Language.h"
#include "record/WatchPace.h"

namespace mof {

std::string watchTitle(Language language, const WatchState& state);

}  // namespace mof
