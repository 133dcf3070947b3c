#pragma once
// The browser's platform (emscripten): the page's monotonic clock, waits that
// suspend the program and hand the browser back its thread, the keys, clicks
// and taps the page queues, the canvas, and sound through Web Audio. The page
// script (web/page.js) keeps the JavaScript half of each of these.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Reduction.h"
#include "platform/MusicDevice.h"
#include "platform/Platform.h"

namespace mof {

class WebPlatform : public Platform {
 public:
  WebPlatform();

  uint32_t ticks() override;
  void waitPast(uint32_t start, uint32_t ms) override;
  std::optional<InputEvent> nextInput(std::optional<uint32_t> deadline) override;
  void present() override;
  void attachScreen(Surface& screen) override;
  EffectPlayer& effects() override { return effects_; }
  MediaCommands& media() override { return media_; }
  std::string programFolder() override { return "./"; }
  void said(const std::array<std::string, 2>& lines) override;
  bool confirmEnd() override;

  // Sound requests as the runner's sound-log lines (tests only).
  std::function<void(const std::string&)> onSoundLine;
  // A new constant for the random source, queued among the input (tests only).
  std::function<void(double)> onPinRandom;

 private:
  std::optional<InputEvent> takeInput();

  struct Effects : EffectPlayer {
    WebPlatform* owner;
    explicit Effects(WebPlatform* o) : owner(o) {}
    void play(const std::string& path) override;
  };
  // The rendered piece, decoded by the page, on one Web Audio source.
  struct Music : MusicBackend {
    bool load(const std::string& path) override;
    void unload() override;
    bool start() override;
    void pause() override;
    void resume() override;
    void halt() override;
    bool sounding() override;
  };
  struct Media : MediaCommands {
    WebPlatform* owner;
    MusicDevice device;
    Media(WebPlatform* o, MusicBackend& backend) : owner(o), device(backend) {}
    void send(std::string_view command, std::string* reply) override;
  };

  void followDisplay();

  Surface* screen_ = nullptr;
  std::optional<Reduction> reduction_;  // the screen to the page's size
  std::vector<uint32_t> display_;       // the canvas's picture, RGBA
  int shown_ = -1;                      // the page's size it was made for
  bool whole_ = true;
  Effects effects_{this};
  Music music_;
  Media media_{this, music_};
};

}  // namespace mof
