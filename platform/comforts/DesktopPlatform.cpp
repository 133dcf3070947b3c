/*
 * Offers key presses to the desktop and other events to the gamepads, before the game.
 */
#include "platform/comforts/DesktopPlatform.h"

namespace mof {

DesktopPlatform::DesktopPlatform(const DesktopSetup& setup)
    : SdlPlatform(setup.scale, setup.language, setup.settings.integerScale),
      desktop_(liveWindow(), liveAudio(), setup) {}

bool DesktopPlatform::takeFirst(const SDL_Event& e) {
  if (e.type == SDL_KEYDOWN) return desktop_.take(e.key);
  std::optional<int> key = pads_.take(e);
  // A pad's press goes on as an ordinary game key.
  if (key) pushKey(*key);
  return key.has_value();
}

}  // namespace mof
