#pragma once
// The real platform: the window, the monotonic clock and a sleeping wait, the
// keyboard and the mouse, and the sound devices. The desktop's comforts
// around it are in platform/comforts.
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "lang/Language.h"
#include "platform/Platform.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowTitle.h"

namespace mof {

// Keys and clicks in the order they came, until the game takes them. Room
// for as many as SDL's own queue holds, set aside once; beyond that (a key
// held down through minutes of animation) further input is dropped.
class InputQueue {
 public:
  static constexpr size_t kCapacity = 65536;
  void push(const InputEvent& ev);
  std::optional<InputEvent> pop();
  bool empty() const { return size_ == 0; }

 private:
  std::vector<InputEvent> items_ = std::vector<InputEvent>(kCapacity);
  size_t head_ = 0, size_ = 0;
};

class SdlPlatform : public Platform {
 public:
  // Opens a window of scale 1-4 and the sound devices. Throws NoDisplay or
  // WindowFailed.
  explicit SdlPlatform(int scale = 1, Language language = kJapanese, bool integerScale = false);

  uint32_t ticks() override;
  void waitPast(uint32_t start, uint32_t ms) override;
  std::optional<InputEvent> nextInput(std::optional<uint32_t> deadline) override;
  void present() override { window_.present(); }
  void attachScreen(Surface& screen) override { window_.attach(screen); }
  EffectPlayer& effects() override { return audio_.effects(); }
  MediaCommands& media() override { return audio_.media(); }
  std::string programFolder() override;

  void setTitle(const std::string& title) { setWindowTitle(window_.handle(), title); }

  // The window, for checks of what it shows.
  SDL_Window* sdlWindow() const { return window_.handle(); }
  const SdlWindow& window() const { return window_; }

 protected:
  // Sees every event before the game: true when it has dealt with it, and
  // the game is not to see it. Here nothing is taken.
  virtual bool takeFirst(const SDL_Event&) { return false; }
  // Hands the game a key, in turn with the others.
  void pushKey(int code) { queue_.push({InputEvent::Kind::Key, code}); }
  SdlWindow& liveWindow() { return window_; }
  SdlAudio& liveAudio() { return audio_; }

 private:
  // Moves every pending window-system event into our own queue (or acts on
  // it); throws QuitRequested on the first request to end.
  void pump();
  // Blocks until an event arrives, timeoutMs passed (-1: no limit) or it is
  // time to look for a stop signal.
  void waitForEvent(int timeoutMs);
  void take(const SDL_Event& e);
  void raiseQuit();

  SdlWindow window_;
  SdlAudio audio_;
  InputQueue queue_;
  bool quitAsked_ = false, quitRaised_ = false;
};

}  // namespace mof
