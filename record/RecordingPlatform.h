#pragma once
// The real platform as a recorded game sees it: a clock that starts at 0 and
// moves only in waits (to where the wait should have ended, unless it ended
// more than kLateMs late), and every event that decides the game handed to
// the recorder. It can first play a record's entries on that clock without
// waits, presents or sound, or watch them in the window at their own pace,
// then go on live.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Platform.h"
#include "record/Playback.h"
#include "record/WatchPace.h"

namespace mof {

class RecordingPlatform : public Platform {
 public:
  static constexpr uint32_t kLateMs = 20;

  RecordingPlatform(Platform& real, std::function<void(const RecordEntry&)> onEntry);

  // The entries to play before going live.
  void playFirst(const std::vector<RecordEntry>& entries) { playback_.emplace(entries); }
  // The entries to watch, shown and heard at the pace the player picks,
  // before the player takes over.
  void watchFirst(const std::vector<RecordEntry>& entries, WatchPace& pace) {
    playback_.emplace(entries);
    pace_ = &pace;
  }
  // Called once, when the game goes live after playing a record.
  std::function<void()> onLive;
  // Called when the player takes over a watched record, with the entries
  // played until then.
  std::function<void(const std::vector<RecordEntry>&)> onTakeOver;
  // Sound requests, one line each, as the runner's sound log has them.
  std::function<void(const std::string&)> onSoundLine;

  uint32_t ticks() override { return clock_; }
  void waitPast(uint32_t start, uint32_t ms) override;
  std::optional<InputEvent> nextInput(std::optional<uint32_t> deadline) override;
  void present() override;
  void attachScreen(Surface& screen) override { real_.attachScreen(screen); }
  EffectPlayer& effects() override { return effects_; }
  MediaCommands& media() override { return media_; }
  std::string programFolder() override { return real_.programFolder(); }
  bool outOfInput() const override { return live() && real_.outOfInput(); }
  void said(const std::array<std::string, 2>& lines) override;

 private:
  bool live() const { return !playback_; }
  // Live, or a record shown as it plays.
  bool shown() const { return live() || pace_; }
  void goLive();
  // The player takes over a watched record, its clock at `at`.
  void takeOver(uint32_t at);
  std::optional<InputEvent> liveInput(std::optional<uint32_t> deadline);
  void record(const RecordEntry& e);
  uint32_t realNow() { return real_.ticks() - origin_; }
  // The clock after a wait that should have ended at nominal.
  void ended(uint32_t nominal);
  // A request to end during a wait that would have ended by bound.
  void quitting(std::optional<uint32_t> bound);
  void logSound(const std::string& line);

  struct Effects : EffectPlayer {
    RecordingPlatform* owner;
    explicit Effects(RecordingPlatform* o) : owner(o) {}
    void play(const std::string& path) override;
    void prepare(const std::string& path) override { owner->real_.effects().prepare(path); }
  };
  struct Media : MediaCommands {
    RecordingPlatform* owner;
    explicit Media(RecordingPlatform* o) : owner(o) {}
    void send(std::string_view command, std::string* reply) override;
    // While playing a record: the piece open and whether it plays.
    std::optional<std::string> open;
    bool playing = false;
    std::optional<std::string> answer;  // the status's last answer
  };

  Platform& real_;
  std::optional<std::array<std::string, 2>> said_;  // while playing a record
  std::function<void(const RecordEntry&)> onEntry_;
  std::optional<Playback> playback_;
  WatchPace* pace_ = nullptr;
  uint32_t origin_, clock_ = 0;
  Effects effects_{this};
  Media media_{this};
};

}  // namespace mof
