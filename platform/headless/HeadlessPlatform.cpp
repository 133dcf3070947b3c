/*
 * Simulates a platform in virtual time: waits and input requests move a clock instead of sleeping.
 * Handing out an input sets awaitingIdle_; the next nextInput call shows that the input was
 * handled, so it applies pending pins and schedules the following input. Sound requests become log
 * lines stamped from the same clock, which also measures the music.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "base/Surface.h"
#include "platform/SoundLog.h"

namespace mof {

void HeadlessPlatform::waitPast(uint32_t start, uint32_t ms) {
  present();
  // The unsigned difference survives a wrap of the clock. Start 100 and ms 50 end at 151, strictly
  // past the wait.
  if (uint32_t(clock_ - start) <= ms) clock_ = start + ms + 1;
}

void HeadlessPlatform::startScript(uint32_t gapMs) {
  scriptStarted_ = true;
  gap_ = gapMs;
  awaitingIdle_ = true;
}

void HeadlessPlatform::applyPins() {
  // Stops at a step with an input, so nextInput may dereference the front step's input afterwards.
  while (!script_.empty() && !script_.front().input) {
    if (script_.front().pinRandom && onPinRandom) onPinRandom(*script_.front().pinRandom);
    script_.pop_front();
  }
}

std::optional<InputEvent> HeadlessPlatform::nextInput(std::optional<uint32_t> deadline) {
  present();
  if (scriptStarted_ && awaitingIdle_) {
    // The previous input has been handled: new constants take effect now.
    awaitingIdle_ = false;
    applyPins();
    if (!script_.empty()) nextInputAt_ = clock_ + gap_;
  }
  // The signed difference orders times across a wrap; an input due exactly at the deadline still
  // counts.
  bool inputDue = nextInputAt_ && (!deadline || int32_t(*deadline - *nextInputAt_) >= 0);
  if (!inputDue) {
    if (deadline && int32_t(*deadline - clock_) > 0) clock_ = *deadline;
    return std::nullopt;
  }
  if (int32_t(*nextInputAt_ - clock_) > 0) clock_ = *nextInputAt_;
  nextInputAt_.reset();
  InputEvent ev = *script_.front().input;
  script_.pop_front();
  awaitingIdle_ = true;
  return ev;
}

void HeadlessPlatform::present() {
  if (!screen_) return;
  screen_->changes().take([this](Rect r) {
    presentedPixels_ += uint64_t(r.w) * r.h;
    // Counts rectangles, not calls: three changed areas add 3.
    ++presents_;
  });
}

void HeadlessPlatform::logSound(const std::string& line) {
  if (onSoundLine) onSoundLine(line);
}

void HeadlessPlatform::Effects::play(const std::string& path) {
  owner->logSound(effectLogLine(owner->clock_, path));
}

void HeadlessPlatform::Media::send(std::string_view command, std::string* reply) {
  owner->logSound(mediaLogLine(owner->clock_, command));
  owner->device_.send(command, reply);
}

bool HeadlessPlatform::VirtualMusic::start() {
  running = true;
  startedAt = clock;
  playedBefore = 0;
  return true;
}

void HeadlessPlatform::VirtualMusic::pause() {
  playedBefore += clock - startedAt;
  running = false;
}

void HeadlessPlatform::VirtualMusic::resume() {
  startedAt = clock;
  running = true;
}

bool HeadlessPlatform::VirtualMusic::sounding() {
  // 3000 ms before a pause and 2000 since the resume make 5000 played.
  return running && playedBefore + (clock - startedAt) < length;
}

}  // namespace mof
