/*
 * Answers a headless game's waits, inputs and music status from one Playback, which moves the
 * platform's own clock.
 */
#include "record/PlaybackPlatform.h"

#include "platform/MediaCommand.h"

namespace mof {

void PlaybackPlatform::waitPast(uint32_t start, uint32_t ms) {
  present();
  // A wait ends at the first millisecond past ms: start 100 and ms 50 give 151, and at clock 151
  // nothing is waited.
  if (uint32_t(clock() - start) <= ms) playback_.wait(clock(), start + ms + 1);
}

std::optional<InputEvent> PlaybackPlatform::nextInput(std::optional<uint32_t> deadline) {
  present();
  if (playback_.done()) return std::nullopt;
  return playback_.input(clock(), deadline);
}

void PlaybackPlatform::Media::send(std::string_view command, std::string* reply) {
  owner->HeadlessPlatform::media().send(command, reply);
  std::optional<MediaCommand> cmd = parseMediaCommand(command);
  if (reply && cmd && cmd->verb == MediaCommand::Verb::StatusMode)
    *reply = owner->playback_.musicAnswer(owner->clock());
}

}  // namespace mof
