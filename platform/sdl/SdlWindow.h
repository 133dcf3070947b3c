#pragma once
// The game's one window on SDL2: borderless, black, centred, kept out of the
// task bar, with the visible surface shown 1:1 (or N:N) at (16, 12).
#include <SDL.h>

#include <stdexcept>

#include "base/Surface.h"
#include "lang/Language.h"

namespace mof {

// No window system to show the game on. what() is one line for the player.
struct NoDisplay : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The window could not be made although there is a display.
struct WindowFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SdlWindow {
 public:
  static constexpr int kWidth = 800, kHeight = 600, kLeft = 16, kTop = 12;

  // Starts SDL's video and opens the window, titled in the language; scale
  // 1-4 multiplies every pixel. Throws NoDisplay or WindowFailed.
  SdlWindow(int scale, Language language);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void attach(Surface& screen);
  // Uploads the rectangles of the screen that changed since the last call.
  void present();
  // The next present uploads the whole window (after an expose).
  void invalidate() { whole_ = true; }

  // True when window pixel (x, y) lies on the drawing area.
  bool onDrawingArea(int x, int y) const;
  SDL_Window* handle() const { return window_; }
  // Window pixels handed to the window system by presents so far.
  uint64_t uploadedPixels() const { return uploaded_; }

 private:
  void checkShowable();
  void presentWhole(SDL_Surface* target);
  Rect differing(Rect r) const;
  SDL_Rect stage(Rect r);
  bool upload(SDL_Surface* target, SDL_Rect frameRect);

  int scale_;
  SDL_Window* window_ = nullptr;
  Surface* screen_ = nullptr;
  SDL_Surface* frame_ = nullptr;  // the screen, scaled, in the screen's own format
  bool whole_ = true;
  uint64_t uploaded_ = 0;
};

}  // namespace mof
