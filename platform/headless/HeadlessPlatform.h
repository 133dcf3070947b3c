#pragma once
// A platform without a window: virtual time that moves by exactly the waited
// time, scripted input, and a record of presents and sound requests.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/MusicDevice.h"
#include "platform/Platform.h"

namespace mof {

// One step of an input script: an input, or a new constant for the random
// source that takes effect once the previous input has been handled.
struct ScriptStep {
  std::optional<InputEvent> input;
  std::optional<double> pinRandom;
};

class HeadlessPlatform : public Platform {
 public:
  // Pixels::None: a run that neither shows nor saves the screen, so the
  // game draws nothing.
  explicit HeadlessPlatform(uint32_t startTicks = 0, Pixels pixels = Pixels::Kept)
      : clock_(startTicks), pixels_(pixels) {}

  uint32_t ticks() override { return clock_; }
  void waitPast(uint32_t start, uint32_t ms) override;
  std::optional<InputEvent> nextInput(std::optional<uint32_t> deadline) override;
  void present() override;
  void attachScreen(Surface& screen) override { screen_ = &screen; }
  Pixels pixels() const override { return pixels_; }
  EffectPlayer& effects() override { return effects_; }
  MediaCommands& media() override { return media_; }
  std::string programFolder() override { return folder_; }
  bool outOfInput() const override { return scriptStarted_ && script_.empty() && !awaitingIdle_; }

  void setProgramFolder(std::string folder) { folder_ = std::move(folder); }

  // Input: steps are handed out one by one once the script has started, each
  // gap ms after the program went idle after the previous one.
  void addStep(ScriptStep step) { script_.push_back(std::move(step)); }
  void startScript(uint32_t gapMs);
  // Called when a new constant for the random source comes up.
  std::function<void(double)> onPinRandom;

  // Sound requests, one line each: "<t> se <n>", "<t> se stop", "<t> mci <command>".
  std::function<void(const std::string&)> onSoundLine;
  // The music counts as playing for this long after "play bgm".
  void setMusicLength(uint32_t ms) { music_.length = ms; }

  // What the presents uploaded so far.
  uint64_t presentedPixels() const { return presentedPixels_; }
  uint64_t presents() const { return presents_; }

 protected:
  // For platforms that hand out input their own way.
  uint32_t& clock() { return clock_; }

 private:
  void logSound(const std::string& line);
  void applyPins();

  struct Effects : EffectPlayer {
    HeadlessPlatform* owner;
    explicit Effects(HeadlessPlatform* o) : owner(o) {}
    void play(const std::string& path) override;
  };
  // A piece that plays for `length` ms of virtual time.
  struct VirtualMusic : MusicBackend {
    const uint32_t& clock;
    uint32_t length = 90000, startedAt = 0, playedBefore = 0;
    bool running = false;
    explicit VirtualMusic(const uint32_t& c) : clock(c) {}
    bool load(const std::string&) override { return true; }
    void unload() override {}
    bool start() override;
    void pause() override;
    void resume() override;
    void halt() override { running = false; }
    bool sounding() override;
  };
  // Every command is logged, then answered by the music device.
  struct Media : MediaCommands {
    HeadlessPlatform* owner;
    explicit Media(HeadlessPlatform* o) : owner(o) {}
    void send(std::string_view command, std::string* reply) override;
  };

  uint32_t clock_;
  Pixels pixels_;
  std::string folder_ = "./";
  Surface* screen_ = nullptr;
  std::deque<ScriptStep> script_;
  bool scriptStarted_ = false, awaitingIdle_ = false;
  uint32_t gap_ = 100;
  std::optional<uint32_t> nextInputAt_;
  uint64_t presentedPixels_ = 0, presents_ = 0;
  Effects effects_{this};
  VirtualMusic music_{clock_};
  MusicDevice device_{music_};
  Media media_{this};
};

}  // namespace mof
