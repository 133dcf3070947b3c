/*
 * Turns SDL controller events into the game's key codes and keeps the list of open pads. take is
 * the entry point: device events add or remove a Pad, button events are looked up directly, and
 * stick events go through stickMoved, which remembers each pad's side in Pad::stick so that one
 * push gives one key.
 */
#include "platform/comforts/Gamepads.h"

#include <algorithm>

#include "platform/Platform.h"

namespace mof {
namespace {

// A push of the stick counts once past kPushed; it must come back inside
// kCentred before it counts again.
constexpr int kPushed = 16000, kCentred = 8000;

std::optional<int> keyOfButton(uint8_t button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return KeyLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return KeyRight;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
    case SDL_CONTROLLER_BUTTON_A:
      return KeyDown;
    case SDL_CONTROLLER_BUTTON_BACK:
      return KeyEsc;
    default:
      return std::nullopt;
  }
}

}  // namespace

Gamepads::Gamepads() : started_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

Gamepads::~Gamepads() {
  // The pads are closed before the subsystem they belong to is shut down.
  for (Pad& p : pads_) SDL_GameControllerClose(p.controller);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<int> Gamepads::take(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device SDL sends an index into its device list, for a removed one the
      // instance id. Pads are therefore stored under the id, which open looks up.
      open(e.cdevice.which);
      return std::nullopt;
    case SDL_CONTROLLERDEVICEREMOVED:
      close(e.cdevice.which);
      return std::nullopt;
    case SDL_CONTROLLERBUTTONDOWN:
      return keyOfButton(e.cbutton.button);
    case SDL_CONTROLLERAXISMOTION:
      return stickMoved(e.caxis);
    default:
      return std::nullopt;
  }
}

void Gamepads::open(int deviceIndex) {
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) return;
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  if (find(id) != pads_.end()) {
    SDL_GameControllerClose(c);  // opened once more: only the count goes up
    return;
  }
  pads_.push_back({c, id, 0});
}

std::vector<Gamepads::Pad>::iterator Gamepads::find(SDL_JoystickID id) {
  return std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
}

void Gamepads::close(SDL_JoystickID id) {
  auto it = find(id);
  if (it == pads_.end()) return;
  SDL_GameControllerClose(it->controller);
  pads_.erase(it);
}

// Values 17000, 12000, 18000 give Right once: 12000 is under kPushed but not inside kCentred, so
// stick stays 1. After 5000 it is 0, and the next 17000 gives Right again.
std::optional<int> Gamepads::stickMoved(const SDL_ControllerAxisEvent& e) {
  if (e.axis != SDL_CONTROLLER_AXIS_LEFTX) return std::nullopt;
  auto it = find(e.which);
  if (it == pads_.end()) return std::nullopt;
  int side = e.value >= kPushed ? 1 : e.value <= -kPushed ? -1 : 0;
  if (side == 0) {
    if (e.value > -kCentred && e.value < kCentred) it->stick = 0;
    return std::nullopt;
  }
  // Only the same side is held back; a jump from full left to full right counts as a new push.
  if (side == it->stick) return std::nullopt;
  it->stick = side;
  return side < 0 ? KeyLeft : KeyRight;
}

}  // namespace mof
