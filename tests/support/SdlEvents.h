#pragma once
// For suites on the real platform: SDL's window-less video driver and silent
// sound, events pushed as the window system would send them, and what the
// window shows.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "base/Rgb.h"
#include "platform/sdl/SdlPlatform.h"

namespace mof::test {

class OnDummyDrivers : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The window-less driver never has the focus that gamepads wait for.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
  }
};

inline SDL_Keysym keysym(SDL_Keycode sym, uint16_t mod = KMOD_NONE) {
  SDL_Keysym k{};
  k.sym = sym;
  k.mod = mod;
  return k;
}

inline void pushKey(SDL_Keycode sym, uint16_t mod = KMOD_NONE, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym = keysym(sym, mod);
  e.key.repeat = repeat;
  SDL_PushEvent(&e);
}

inline void pushClick(int x, int y, uint8_t button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

// Every input that comes within 20 ms of the one before.
inline std::vector<InputEvent> drain(SdlPlatform& pf) {
  std::vector<InputEvent> got;
  while (auto ev = pf.nextInput(pf.ticks() + 20)) got.push_back(*ev);
  return got;
}

// The colour the window shows at (x, y).
inline uint32_t shown(SDL_Window* w, int x, int y) {
  SDL_Surface* s = SDL_GetWindowSurface(w);
  uint32_t p = static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
  uint8_t r, g, b;
  SDL_GetRGB(p, s->format, &r, &g, &b);
  return Rgb{r, g, b}.packed();
}

}  // namespace mof::test
