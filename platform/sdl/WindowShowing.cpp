/*
 * Shows a window, on X11 by sending the map request itself and polling the server until the window
 * is mapped, and only then calling SDL. The polling has no time limit, so the caller is held until
 * then.
 */
#include "platform/sdl/WindowShowing.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdio>

namespace mof {

namespace {

constexpr Uint32 kAskAgainMs = 1000;
constexpr Uint32 kSayAfterMs = 10000;
constexpr Uint32 kLookEveryMs = 5;

bool mapped(::Display* display, ::Window window) {
  XWindowAttributes attributes{};
  // A mapped window whose parent is not mapped counts too, as only IsUnmapped is refused.
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state != IsUnmapped;
}

void mapPatiently(::Display* display, ::Window window) {
  const Uint32 start = SDL_GetTicks();
  Uint32 askedAt = start;
  bool said = false;
  XMapRaised(display, window);
  while (!mapped(display, window)) {
    const Uint32 now = SDL_GetTicks();
    // Unsigned subtraction keeps the interval right when the tick counter wraps.
    if (now - askedAt >= kAskAgainMs) {
      XMapRaised(display, window);
      askedAt = now;
    }
    if (!said && now - start >= kSayAfterMs) {
      std::fprintf(stderr, "mofurican: still waiting for the window system to show the window\n");
      said = true;
    }
    SDL_Delay(kLookEveryMs);
  }
}

}  // namespace

void showWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo refuses a struct without its version filled in.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
    mapPatiently(info.info.x11.display, info.info.x11.window);
  SDL_ShowWindow(window);  // on X11 mapped by now: SDL's own wait ends at once
}

}  // namespace mof
