#pragma once
// The player's comforts around the game: fullscreen, the volume and the
// sound off, screenshots, and the settings kept for the next run.
#include <SDL.h>

#include <string>

#include "platform/comforts/Screenshot.h"
#include "platform/comforts/Settings.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindow.h"

namespace mof {

struct DesktopSetup {
  int scale = 1;  // of the window
  Settings settings;
  std::string settingsFile;       // empty: nothing is kept
  PngWriter png = nullptr;        // none: no screenshots
  Language language = kJapanese;  // of the window's title
};

class Desktop {
 public:
  // Puts the window and the sound as the settings say.
  Desktop(SdlWindow& window, SdlAudio& audio, const DesktopSetup& setup);

  // True when the key is one of the desktop's: it has been acted on and
  // must not reach the game.
  bool take(const SDL_KeyboardEvent& key);

  const Settings& settings() const { return settings_; }

 private:
  void toggleFullscreen();
  void toggleMute();
  void stepVolume(int step);
  void screenshot();
  void applyVolume();
  void keep();

  SdlWindow& window_;
  SdlAudio& audio_;
  Settings settings_;
  std::string settingsFile_;
  PngWriter png_;
  bool keepFailed_ = false;
};

}  // namespace mof
