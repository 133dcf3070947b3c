#pragma once
// A record played in the page at its own pace: its inputs at their times
// and its waits as long as they were, on the record's clock, drawn and
// heard as the game was. The player's end (Esc, agreed; the page's end to
// start another game) stops it as the window's close stops a game.
#include "platform/Platform.h"
#include "record/Playback.h"

namespace mof {

class WatchPlatform : public Platform {
 public:
  WatchPlatform(Platform& real, const Record& record)
      : real_(real), playback_(record.entries), origin_(real.ticks()) {}

  uint32_t ticks() override { return clock_; }
  void waitPast(uint32_t start, uint32_t ms) override;
  std::optional<InputEvent> nextInput(std::optional<uint32_t> deadline) override;
  void present() override { real_.present(); }
  void attachScreen(Surface& screen) override { real_.attachScreen(screen); }
  EffectPlayer& effects() override { return real_.effects(); }
  MediaCommands& media() override { return media_; }
  std::string programFolder() override { return real_.programFolder(); }
  bool outOfInput() const override { return playback_.done(); }
  void said(const std::array<std::string, 2>& lines) override { real_.said(lines); }

 private:
  // Real time passes until the record's clock reaches `to`.
  void pace(uint32_t to);

  // The music as the real platform plays it, its status as recorded.
  struct Media : MediaCommands {
    WatchPlatform* owner;
    explicit Media(WatchPlatform* o) : owner(o) {}
    void send(std::string_view command, std::string* reply) override;
  };

  Platform& real_;
  Playback playback_;
  uint32_t origin_, clock_ = 0;
  Media media_{this};
};

}  // namespace mof
