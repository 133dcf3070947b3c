#pragma once
// The headless platform driven by a game's record instead of a key script:
// the record's inputs at their times, its late waits, its requests to end
// and the music's answers, so that the game goes as it went.
#include "platform/headless/HeadlessPlatform.h"
#include "record/Playback.h"

namespace mof {

class PlaybackPlatform : public HeadlessPlatform {
 public:
  PlaybackPlatform(const Record& record, Pixels pixels)
      : HeadlessPlatform(0, pixels), playback_(record.entries) {}

  void waitPast(uint32_t start, uint32_t ms) override;
  std::optional<InputEvent> nextInput(std::optional<uint32_t> deadline) override;
  MediaCommands& media() override { return media_; }
  bool outOfInput() const override { return playback_.done(); }

 private:
  struct Media : MediaCommands {
    PlaybackPlatform* owner;
    explicit Media(PlaybackPlatform* o) : owner(o) {}
    void send(std::string_view command, std::string* reply) override;
  };

  Playback playback_;
  Media media_{this};
};

}  // namespace mof
