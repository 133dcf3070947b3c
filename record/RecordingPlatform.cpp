/*
 * Runs a game on a real platform and reports what decides it as record entries, optionally after
 * playing an earlier record through. While playback_ is set, waits, inputs and music answers come
 * from it; goLive() drops it and joins the game's clock to the real one. From then on the times
 * reported are fitted to what Playback will accept.
 */
#include "record/RecordingPlatform.h"

#include "platform/MediaCommand.h"
#include "platform/SoundLog.h"

namespace mof {

namespace {

uint32_t clamp(uint32_t t, uint32_t low, std::optional<uint32_t> high) {
  if (int32_t(t - low) < 0) return low;
  if (high && int32_t(t - *high) > 0) return *high;
  return t;
}

}  // namespace

RecordingPlatform::RecordingPlatform(Platform& real, std::function<void(const RecordEntry&)> onEntry)
    : real_(real), onEntry_(std::move(onEntry)), origin_(real.ticks()) {}

void RecordingPlatform::record(const RecordEntry& e) {
  if (onEntry_) onEntry_(e);
}

void RecordingPlatform::present() {
  if (shown()) real_.present();
}

void RecordingPlatform::goLive() {
  playback_.reset();
  // Makes real ticks minus origin_ equal the game's clock: at ticks 9000 and clock 4000 it is
  // 5000, and a wait from 4000 is passed on as 9000.
  origin_ = real_.ticks() - clock_;
  // With pace_ set, the real platform was already sent these commands during playback.
  if (media_.open && !pace_) real_.media().send(*media_.open, nullptr);
  if (media_.open && media_.playing && !pace_) real_.media().send("play bgm", nullptr);
  if (said_) real_.said(*said_);
  real_.present();
  if (onLive) onLive();
}

void RecordingPlatform::takeOver(uint32_t at) {
  // Fetched first, because goLive() drops the playback.
  const std::vector<RecordEntry> played = playback_->played();
  clock_ = at;
  goLive();
  if (onTakeOver) onTakeOver(played);
}

void RecordingPlatform::ended(uint32_t nominal) {
  uint32_t now = realNow();
  int32_t late = int32_t(now - nominal);
  clock_ = nominal;
  // A small delay is forgotten and the clock stays at the nominal time, so playback, which has no
  // entry for it, arrives at the same clock.
  if (late <= int32_t(kLateMs)) return;
  clock_ = now;
  record({RecordEntry::Kind::Late, nominal, {}, uint32_t(late), {}});
}

void RecordingPlatform::quitting(std::optional<uint32_t> bound) {
  // Playback refuses a request before its clock and does not meet one past the wait's end within
  // that wait, hence both bounds.
  clock_ = clamp(realNow(), clock_, bound);
  record({RecordEntry::Kind::Quit, clock_, {}, 0, {}});
}

void RecordingPlatform::waitPast(uint32_t start, uint32_t ms) {
  present();
  if (uint32_t(clock_ - start) > ms) return;
  const uint32_t nominal = start + ms + 1;
  if (!live() && pace_) {
    // A time from pass() means the player takes over there. live() is then asked again below, and
    // the rest of this same wait runs on the real platform.
    if (std::optional<uint32_t> at = pace_->pass(clock_, playback_->waitEnd(nominal))) takeOver(*at);
  }
  if (!live()) return playback_->wait(clock_, nominal);
  try {
    real_.waitPast(start + origin_, ms);
  } catch (const QuitRequested&) {
    quitting(nominal);
    throw;
  }
  ended(nominal);
}

std::optional<InputEvent> RecordingPlatform::nextInput(std::optional<uint32_t> deadline) {
  if (!live() && playback_->done() && pace_) {
    pace_->atEnd();
    takeOver(clock_);
  }
  if (!live() && playback_->done()) goLive();
  if (!live() && pace_) {
    if (std::optional<uint32_t> at = pace_->pass(clock_, playback_->inputEnd(clock_, deadline)))
      takeOver(*at);
  }
  if (!live()) return playback_->input(clock_, deadline);
  return liveInput(deadline);
}

std::optional<InputEvent> RecordingPlatform::liveInput(std::optional<uint32_t> deadline) {
  std::optional<InputEvent> ev;
  try {
    ev = real_.nextInput(deadline ? std::optional<uint32_t>(*deadline + origin_) : std::nullopt);
  } catch (const QuitRequested&) {
    quitting(deadline);
    throw;
  }
  // Comes before ended(), since a missing event here does not mean that the deadline has passed.
  if (!ev && real_.endRequested()) {
    // The page ends the game to start another: as the window's close.
    quitting(deadline);
    throw QuitRequested{};
  }
  if (!ev) {
    ended(*deadline);
    return ev;
  }
  // An input noticed just after the deadline is put at the deadline, as Playback::input() hands
  // out nothing later.
  clock_ = clamp(realNow(), clock_, deadline);
  record({RecordEntry::Kind::Input, clock_, *ev, 0, {}});
  return ev;
}

void RecordingPlatform::said(const std::array<std::string, 2>& lines) {
  if (shown()) return real_.said(lines);
  said_ = lines;
}

void RecordingPlatform::logSound(const std::string& line) {
  if (onSoundLine) onSoundLine(line);
}

void RecordingPlatform::Effects::play(const std::string& path) {
  owner->logSound(effectLogLine(owner->clock_, path));
  if (owner->shown()) owner->real_.effects().play(path);
}

void RecordingPlatform::Media::send(std::string_view command, std::string* reply) {
  owner->logSound(mediaLogLine(owner->clock_, command));
  std::optional<MediaCommand> cmd = parseMediaCommand(command);
  bool status = cmd && cmd->verb == MediaCommand::Verb::StatusMode;
  std::string said;
  if (owner->live()) {
    // The reply is fetched even if the caller wants none, to notice a changed answer.
    owner->real_.media().send(command, &said);
  } else if (status) {
    said = owner->playback_->musicAnswer(owner->clock_);
  } else if (cmd) {
    if (owner->pace_) owner->real_.media().send(command, nullptr);
    using V = MediaCommand::Verb;
    // Remembers what is open and playing, so that goLive() can restore it.
    if (cmd->verb == V::Open) open = std::string(command);
    if (cmd->verb == V::Close) open.reset();
    if (cmd->verb == V::Play || cmd->verb == V::Stop || cmd->verb == V::Close) playing = cmd->verb == V::Play;
  }
  if (reply) *reply = said;
  // Just changes are recorded, as playback repeats the last answer until the next entry. answer
  // follows along during playback too, so going live adds no entry for an unchanged one.
  if (!status || answer == said) return;
  answer = said;
  if (owner->live()) owner->record({RecordEntry::Kind::Music, owner->clock_, {}, 0, said});
}

}  // namespace mof
