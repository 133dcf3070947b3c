#include "platform/sdl/SdlPlatform.h"

#include <time.h>

#include "platform/posix/ProgramFolder.h"
#include "platform/posix/StopSignals.h"
#include "platform/sdl/SdlKeys.h"

namespace mof {

namespace {

// The last two milliseconds of a wait are slept in short naps, so that the
// wait ends within a fraction of a millisecond of its tick.
constexpr uint32_t kNapZoneMs = 2;
constexpr long kNapNs = 100'000;
// A stop signal does not wake SDL's wait: it is looked for this often.
constexpr int kSignalLookMs = 100;

void nap() {
  timespec ts{0, kNapNs};
  nanosleep(&ts, nullptr);
}

}  // namespace

void InputQueue::push(const InputEvent& ev) {
  if (size_ == kCapacity) return;
  items_[(head_ + size_++) % kCapacity] = ev;
}

std::optional<InputEvent> InputQueue::pop() {
  if (size_ == 0) return std::nullopt;
  InputEvent ev = items_[head_];
  head_ = (head_ + 1) % kCapacity;
  --size_;
  return ev;
}

SdlPlatform::SdlPlatform(int scale, Language language, bool integerScale)
    : window_(scale, language, integerScale) {}

// Milliseconds of the monotonic clock: SDL's own counter lets one tick a
// second last two milliseconds, which would make waits end late.
uint32_t SdlPlatform::ticks() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return uint32_t(uint64_t(ts.tv_sec) * 1000 + uint64_t(ts.tv_nsec) / 1'000'000);
}

std::string SdlPlatform::programFolder() { return programFolderOfExecutable(); }

void SdlPlatform::waitPast(uint32_t start, uint32_t ms) {
  present();
  for (;;) {
    pump();
    uint32_t elapsed = ticks() - start;
    if (elapsed > ms) return;
    uint32_t left = ms + 1 - elapsed;
    if (left > kNapZoneMs) {
      waitForEvent(int(left - kNapZoneMs));
    } else {
      nap();
    }
  }
}

std::optional<InputEvent> SdlPlatform::nextInput(std::optional<uint32_t> deadline) {
  present();
  for (;;) {
    pump();
    if (!queue_.empty()) return queue_.pop();
    if (!deadline) {
      waitForEvent(-1);
      continue;
    }
    int32_t left = int32_t(*deadline - ticks());
    if (left <= 0) return std::nullopt;
    waitForEvent(left);
  }
}

void SdlPlatform::pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) take(e);
  raiseQuit();
}

void SdlPlatform::waitForEvent(int timeoutMs) {
  SDL_Event e;
  if (timeoutMs < 0 || timeoutMs > kSignalLookMs) timeoutMs = kSignalLookMs;
  if (SDL_WaitEventTimeout(&e, timeoutMs)) take(e);
  raiseQuit();
}

void SdlPlatform::take(const SDL_Event& e) {
  if (takeFirst(e)) return;
  switch (e.type) {
    case SDL_QUIT:
      quitAsked_ = true;
      break;
    case SDL_KEYDOWN:
      pushKey(keyCodeOf(e.key.keysym));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (window_.onDrawingArea(e.button.x, e.button.y)) queue_.push(window_.pressAt(e.button.x, e.button.y));
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        window_.invalidate();
        window_.present();
      }
      break;
    default:
      break;
  }
}

// A request to end is handed to the game once; the game then ends itself.
void SdlPlatform::raiseQuit() {
  if (stopAsked()) quitAsked_ = true;
  if (!quitAsked_ || quitRaised_) return;
  quitRaised_ = true;
  throw QuitRequested{};
}

}  // namespace mof
