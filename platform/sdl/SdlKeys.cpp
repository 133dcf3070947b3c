/*
 * Turns an SDL key press into the single number the game reads: a table of fixed codes is searched
 * first, then runs of neighbouring keys are mapped by offset, and any key left over gets its
 * scancode moved past 255.
 */
#include "platform/sdl/SdlKeys.h"

#include <array>
#include <utility>

#include "platform/Platform.h"

namespace mof {

namespace {

// Keys with a fixed code below 256; the rest are numbered after it.
constexpr std::array<std::pair<SDL_Keycode, int>, 32> kNamed{{
    {SDLK_ESCAPE, KeyEsc},  {SDLK_LEFT, KeyLeft},    {SDLK_UP, KeyUp},         {SDLK_RIGHT, KeyRight},
    {SDLK_DOWN, KeyDown},   {SDLK_SPACE, KeySpace},  {SDLK_RETURN, 13},        {SDLK_KP_ENTER, 13},
    {SDLK_BACKSPACE, 8},    {SDLK_TAB, 9},           {SDLK_PAUSE, 19},         {SDLK_CAPSLOCK, 20},
    {SDLK_PAGEUP, 33},      {SDLK_PAGEDOWN, 34},     {SDLK_END, 35},           {SDLK_HOME, 36},
    {SDLK_PRINTSCREEN, 44}, {SDLK_INSERT, 45},       {SDLK_DELETE, 46},        {SDLK_LSHIFT, 16},
    {SDLK_RSHIFT, 16},      {SDLK_LCTRL, 17},        {SDLK_RCTRL, 17},         {SDLK_LALT, 18},
    {SDLK_RALT, 18},        {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107},      {SDLK_KP_MINUS, 109},
    {SDLK_KP_PERIOD, 110},  {SDLK_KP_DIVIDE, 111},   {SDLK_NUMLOCKCLEAR, 144}, {SDLK_SCROLLLOCK, 145},
}};

// The table and the runs go no higher than 145, so codes from here up cannot clash with them.
constexpr int kOthersFrom = 256;

}  // namespace

int keyCodeOf(const SDL_Keysym& key) {
  for (const auto& [sym, code] : kNamed) {
    if (key.sym == sym) return code;
  }
  // SDL names letter keys by their lower-case character whatever Shift does, so the A key gives 65
  // either way.
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);
  if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return '0' + (key.sym - SDLK_0);
  if (key.sym >= SDLK_KP_1 && key.sym <= SDLK_KP_9) return 97 + (key.sym - SDLK_KP_1);
  // SDL numbers keypad 0 after keypad 9, so the run above cannot cover it.
  if (key.sym == SDLK_KP_0) return 96;
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return 112 + (key.sym - SDLK_F1);
  // The scancode tells the physical key, not its character: F13, scancode 104, gives 360.
  return kOthersFrom + key.scancode;
}

}  // namespace mof
