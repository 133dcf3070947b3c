#pragma once
// Gamepads through SDL's game controller support, plugged in and out while
// the game runs: the d-pad or the left stick left and right are Left and
// Right, the d-pad down or the south button (A) Down, Back Esc.
#include <SDL.h>

#include <optional>
#include <vector>

namespace mof {

class Gamepads {
 public:
  // Without the controller support, there are simply no pads.
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Opens and closes pads as they come and go; the game's key code for a
  // press, if the event is one.
  std::optional<int> take(const SDL_Event& e);

 private:
  struct Pad {
    SDL_GameController* controller;
    SDL_JoystickID id;
    int stick;  // -1 held left, +1 held right, 0 in the middle
  };
  void open(int deviceIndex);
  void close(SDL_JoystickID id);
  std::vector<Pad>::iterator find(SDL_JoystickID id);
  std::optional<int> stickMoved(const SDL_ControllerAxisEvent& e);

  bool started_;
  std::vector<Pad> pads_;
};

}  // namespace mof
