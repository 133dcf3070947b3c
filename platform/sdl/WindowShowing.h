#pragma once
#include <SDL.h>

namespace mof {

// Shows a window made hidden. On X11 the window manager maps it, and SDL
// waits for that: a manager that loses the request (one still starting up
// drops what came before it was ready) or dies holding it would leave the
// game waiting for ever, unseen and silent. So the request is made here and
// made again each second until the window is mapped (once the manager is
// gone the server maps it itself), with one line after some seconds.
// A stop signal still ends the program meanwhile.
void showWindow(SDL_Window* window);

}  // namespace mof
