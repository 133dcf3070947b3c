/*
 * Plays a record in real time. playback_ says how far the record's clock moves, pace() lets the
 * real platform run that long, and only then does clock_ follow. A quit from either side leaves as
 * QuitRequested.
 */
#include "Watching.h"

#include "platform/MediaCommand.h"

namespace mof {

void WatchPlatform::pace(uint32_t to) {
  for (;;) {
    // With origin_ 2000 and to 500 this waits for real tick 2500; an input other than a click is
    // dropped and the wait goes on.
    std::optional<InputEvent> ev = real_.nextInput(origin_ + to);
    if ((ev && ev->kind == InputEvent::Kind::Click) || real_.endRequested()) throw QuitRequested{};
    if (!ev) break;
  }
  clock_ = to;
}

void WatchPlatform::waitPast(uint32_t start, uint32_t ms) {
  present();
  if (uint32_t(clock_ - start) > ms) return;
  uint32_t to = clock_;
  try {
    // More than ms must pass: start 100 and ms 50 end at 151.
    playback_.wait(to, start + ms + 1);
  } catch (const QuitRequested&) {
    pace(to);
    throw;
  }
  pace(to);
}

std::optional<InputEvent> WatchPlatform::nextInput(std::optional<uint32_t> deadline) {
  present();
  if (playback_.done()) return std::nullopt;
  uint32_t to = clock_;
  std::optional<InputEvent> ev;
  try {
    ev = playback_.input(to, deadline);
  } catch (const QuitRequested&) {
    // The time up to the quit is still played out before it is passed on.
    pace(to);
    throw;
  }
  pace(to);
  return ev;
}

void WatchPlatform::Media::send(std::string_view command, std::string* reply) {
  owner->real_.media().send(command, reply);
  std::optional<MediaCommand> cmd = parseMediaCommand(command);
  if (reply && cmd && cmd->verb == MediaCommand::Verb::StatusMode)
    *reply = owner->playback_.musicAnswer(owner->clock_);
}

}  // namespace mof
