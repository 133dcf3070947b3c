/*
 * Acts on the desktop's keys and keeps the settings in step with the window and the sound. take
 * maps a key to an action; the toggles and volume steps change settings_, apply the change and end
 * in keep, which writes the file. Screenshots go through saveScreenshot and leave the settings
 * alone.
 */
#include "platform/comforts/Desktop.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "platform/Printable.h"
#include "platform/comforts/DesktopKeys.h"

namespace mof {

Desktop::Desktop(SdlWindow& window, SdlAudio& audio, const DesktopSetup& setup)
    : window_(window),
      audio_(audio),
      settings_(setup.settings),
      settingsFile_(setup.settingsFile),
      png_(setup.png) {
  // A refused fullscreen is cleared in settings_ as well, so the next toggle asks for fullscreen
  // again and not for the window.
  if (settings_.fullscreen && !window_.setFullscreen(true)) {
    std::fprintf(stderr, "mofurican: fullscreen is not possible here (%s); playing in the window\n",
                 SDL_GetError());
    settings_.fullscreen = false;
  }
  applyVolume();
}

bool Desktop::take(const SDL_KeyboardEvent& key) {
  DesktopKey what = desktopKeyOf(key.keysym);
  // A key held down repeats the volume steps only.
  bool again = key.repeat != 0;
  switch (what) {
    case DesktopKey::None:
      return false;
    case DesktopKey::Fullscreen:
      if (!again) toggleFullscreen();
      break;
    case DesktopKey::Mute:
      if (!again) toggleMute();
      break;
    case DesktopKey::Quieter:
      stepVolume(-1);
      break;
    case DesktopKey::Louder:
      stepVolume(+1);
      break;
    case DesktopKey::Screenshot:
      if (!again) screenshot();
      break;
  }
  // Ignored repeats and a screenshot without a writer also end here, so the game does not see
  // those keys either.
  return true;
}

void Desktop::toggleFullscreen() {
  bool on = !settings_.fullscreen;
  if (!window_.setFullscreen(on)) {
    std::fprintf(stderr, "mofurican: the window system refused to change to or from fullscreen (%s)\n",
                 SDL_GetError());
    return;
  }
  window_.present();
  // Set after the window has agreed, so a refused change is neither remembered nor written.
  settings_.fullscreen = on;
  keep();
}

void Desktop::toggleMute() {
  settings_.muted = !settings_.muted;
  applyVolume();
  keep();
}

void Desktop::stepVolume(int step) {
  int volume = std::clamp(settings_.volume + step, 0, Settings::kLoudest);
  // At either end of the range nothing changes, so a held key does not rewrite the file over and
  // over.
  if (volume == settings_.volume) return;
  settings_.volume = volume;
  applyVolume();
  keep();
}

// Muting sends 0 but leaves settings_.volume alone, so unmuting brings the old volume back.
void Desktop::applyVolume() { audio_.setVolume(settings_.muted ? 0 : settings_.volume, Settings::kLoudest); }

void Desktop::screenshot() {
  const Surface* screen = window_.screen();
  if (!png_ || !screen) return;
  ShotOutcome shot = saveScreenshot(*screen, picturesFolder(), std::time(nullptr), png_);
  std::FILE* to = shot.saved ? stdout : stderr;
  std::fprintf(to, "%s\n", shot.line.c_str());
  std::fflush(to);
}

// Every change is written at once; a folder that refuses is said once.
void Desktop::keep() {
  if (settingsFile_.empty()) return;
  std::string why;
  // The save comes first in the condition, so it is tried on each change even after a failure;
  // keepFailed_ silences just the message.
  if (saveSettings(settingsFile_, settings_, &why) || keepFailed_) return;
  keepFailed_ = true;
  std::fprintf(stderr, "mofurican: cannot keep the settings in %s (%s); the game goes on\n",
               printable(settingsFile_).c_str(), printable(why).c_str());
}

}  // namespace mof
