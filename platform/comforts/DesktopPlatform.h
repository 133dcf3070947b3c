#pragma once
// The real platform as the player's desktop has it: the window and the sound,
// with the desktop's keys (fullscreen, the volume, screenshots), the
// settings kept for the next run, and gamepads.
#include "platform/comforts/Desktop.h"
#include "platform/comforts/Gamepads.h"
#include "platform/sdl/SdlPlatform.h"

namespace mof {

class DesktopPlatform : public SdlPlatform {
 public:
  // Opens the window, the sound devices and the gamepads, as the setup
  // says. Throws NoDisplay or WindowFailed.
  explicit DesktopPlatform(const DesktopSetup& setup = {});

  const Desktop& desktop() const { return desktop_; }

 private:
  bool takeFirst(const SDL_Event& e) override;

  Desktop desktop_;
  Gamepads pads_;
};

}  // namespace mof
