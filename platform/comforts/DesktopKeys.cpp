/*
 * Maps an SDL key symbol, and Alt for Enter, to a desktop action; plain Enter gives None.
 */
#include "platform/comforts/DesktopKeys.h"

namespace mof {

DesktopKey desktopKeyOf(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_F11:
      return DesktopKey::Fullscreen;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return (key.mod & KMOD_ALT) ? DesktopKey::Fullscreen : DesktopKey::None;
    case SDLK_m:
      return DesktopKey::Mute;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return DesktopKey::Quieter;
    case SDLK_PLUS:
    // The symbol ignores Shift: on a US keyboard, plus is typed on the = key and arrives as
    // SDLK_EQUALS.
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
      return DesktopKey::Louder;
    case SDLK_F12:
      return DesktopKey::Screenshot;
    default:
      return DesktopKey::None;
  }
}

}  // namespace mof
