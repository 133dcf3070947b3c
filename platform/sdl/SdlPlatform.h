#pragma once
// The real platform: the window, the monotonic clock and a sleeping wait, the
// keyboard and the mouse, and the sound devices.
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/Platform.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/Gamepads.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindow.h"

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
  // Opens the window, the sound devices and the gamepads, as the setup
  // says. Throws NoDisplay or WindowFailed.
  explicit SdlPlatform(const DesktopSetup& setup);
  // A window of scale 1-4 and the default settings, kept nowhere.
  explicit SdlPlatform(int scale = 1, Language language = kJapanese)
      : SdlPlatform(DesktopSetup{scale, {}, {}, nullptr, language}) {}

  uint32_t ticks() override;
  void waitPast(uint32_t start, uint32_t ms) override;
  std::optional<InputEvent> nextInput(std::optional<uint32_t> deadline) override;
  void present() override { window_.present(); }
  void attachScreen(Surface& screen) override { window_.attach(screen); }
  EffectPlayer& effects() override { return audio_.effects(); }
  MediaCommands& media() override { return audio_.media(); }
  std::string programFolder() override;

  // The window, for checks of what it shows.
  SDL_Window* sdlWindow() const { return window_.handle(); }
  const SdlWindow& window() const { return window_; }
  const Desktop& desktop() const { return desktop_; }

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
  Desktop desktop_;
  Gamepads pads_;
  InputQueue queue_;
  bool quitAsked_ = false, quitRaised_ = false;
};

}  // namespace mof
