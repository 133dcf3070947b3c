#pragma once
// The window's title changed while it is open.
#include <SDL.h>

#include <string>

namespace mof {

// SDL's own change of the title leaves the X window system's UTF-8 name as
// it was, and the legacy one garbled: on X both are written here as UTF-8.
void setWindowTitle(SDL_Window* window, const std::string& title);

}  // namespace mof
