#pragma once
// The keys that belong to the desktop, not to the game: fullscreen, sound
// off and on, quieter and louder, a screenshot. They never reach the game.
#include <SDL.h>

namespace mof {

enum class DesktopKey { None, Fullscreen, Mute, Quieter, Louder, Screenshot };

// F11 or Alt+Enter, M, - (also the keypad's), + (also = and the keypad's),
// F12; None for every other key.
DesktopKey desktopKeyOf(const SDL_Keysym& key);

}  // namespace mof
