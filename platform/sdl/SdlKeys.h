#pragma once
// The key codes the game's key handler reads, from SDL's keys.
#include <SDL.h>

namespace mof {

// Esc 27, Left 37, Up 38, Right 39, Down 40, letters 65-90 (upper case),
// digits 48-57, space 32, Enter 13; every other key a code of its own.
int keyCodeOf(const SDL_Keysym& key);

}  // namespace mof
