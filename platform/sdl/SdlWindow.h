#pragma once
// The game's one window on SDL2: borderless, black, centred, kept out of the
// task bar, with the visible surface shown 1:1 (or N:N) at (16, 12); or the
// whole screen, with the visible surface centred on black.
#include <SDL.h>

#include <optional>
#include <stdexcept>

#include "base/Reduction.h"
#include "base/Surface.h"
#include "lang/Language.h"
#include "platform/Placement.h"
#include "platform/Platform.h"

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
  static constexpr int kWidth = kWindowW, kHeight = kWindowH, kLeft = kMarginX, kTop = kMarginY;

  // Starts SDL's video and opens the window, titled in the language; scale
  // 1-4 multiplies every pixel (the window is reduced when even 1 does not
  // fit the screen). Fullscreen keeps whole-number scales only when asked
  // to. Throws NoDisplay or WindowFailed.
  SdlWindow(int scale, Language language, bool wholeScalesOnly = false);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Starts SDL's video (the window then finds it started) and tells the
  // scale of the window: the one asked for, or the largest that fits the
  // usable desktop. Throws NoDisplay.
  static int fittingScale(std::optional<int> asked);

  void attach(Surface& screen);
  // Uploads the rectangles of the screen that changed since the last call.
  void present();
  // The next present uploads the whole window (after an expose).
  void invalidate() { whole_ = true; }

  // True when a click at window pixel (x, y) is the game's: on the drawing
  // area, or anywhere in fullscreen.
  bool onDrawingArea(int x, int y) const;
  // The pixel of the visible surface at window pixel (x, y), as a press of
  // the pointer there.
  InputEvent pressAt(int x, int y) const {
    return {InputEvent::Kind::Pointer, 0, at_.pictureX(x), at_.pictureY(y)};
  }
  // Desktop fullscreen, and back to the window as it was; false (and no
  // change) when the window system refuses.
  bool setFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  // The scale of the window (in fullscreen, of the window to come back to).
  int scale() const { return windowScale_; }
  SDL_Window* handle() const { return window_; }
  // The visible surface, once attached.
  const Surface* screen() const { return screen_; }
  // Window pixels handed to the window system by presents so far.
  uint64_t uploadedPixels() const { return uploaded_; }

 private:
  void checkShowable();
  void fit(const SDL_Surface* target);
  void makeFrame();
  void presentWhole(SDL_Surface* target);
  Rect differing(Rect r) const;
  SDL_Rect stage(Rect r);
  std::optional<SDL_Rect> upload(SDL_Surface* target, SDL_Rect frameRect);

  const int windowScale_;
  const bool wholeScalesOnly_;
  Size usable_{kWidth, kHeight};  // of the desktop, when the window was made
  Placement at_;                  // where the picture is shown now
  bool fullscreen_ = false;
  SDL_Point windowed_{};  // the window's place before fullscreen
  SDL_Window* window_ = nullptr;
  Surface* screen_ = nullptr;
  SDL_Surface* frame_ = nullptr;  // the screen, scaled, in the screen's own format
  SDL_Surface* shown_ = nullptr;  // the frame reduced, when the picture is
  std::optional<Reduction> reduction_;
  bool whole_ = true;
  uint64_t uploaded_ = 0;
};

}  // namespace mof
