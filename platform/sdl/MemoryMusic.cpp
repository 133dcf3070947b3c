#include "platform/sdl/MemoryMusic.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace mof {

namespace {

constexpr int kFrameBytes = 4;  // 16-bit stereo

}  // namespace

LiveClock::LiveClock() { attach(); }
void LiveClock::attach() { Mix_SetPostMix(count, this); }
LiveClock::~LiveClock() { Mix_SetPostMix(nullptr, nullptr); }

void LiveClock::start() {
  frames_ = 0;
  counting_ = true;
}

// After the music and the effects of each buffer: what the mixer's music
// played of it.
void LiveClock::count(void* self, uint8_t*, int len) {
  auto& c = *static_cast<LiveClock*>(self);
  if (c.counting_ && Mix_PlayingMusic() && !Mix_PausedMusic()) c.frames_ += size_t(len / kFrameBytes);
}

void MemoryMusic::play(const Pcm& frames, const LiveClock* clock, bool running) {
  frames_ = &frames;
  at_ = 0;
  handOver_ = clock;
  running_ = running;
  if (restedSince_) {
    restedSince_ = Clock::now();
    return;
  }
  Mix_HookMusic(mix, this);  // takes the mixer's lock: what is set above is seen
}

void MemoryMusic::pause() {
  catchUp();
  running_ = false;
}

void MemoryMusic::resume() {
  catchUp();
  running_ = hooked();
}

void MemoryMusic::stop() {
  if (!hooked()) return;
  if (!restedSince_) Mix_HookMusic(nullptr, nullptr);  // the mixer's thread is out of mix() once this returns
  frames_ = nullptr;
  handOver_ = nullptr;
  running_ = false;
}

void MemoryMusic::rest(int rate) {
  if (restedSince_) return;
  if (hooked()) Mix_HookMusic(nullptr, nullptr);
  // A hand-over the mixer has not yet made: the synthesiser's clock stopped.
  if (const LiveClock* clock = handOver_.exchange(nullptr)) at_ = clock->frames();
  restRate_ = rate;
  restedSince_ = Clock::now();
}

void MemoryMusic::wake() {
  if (!restedSince_) return;
  catchUp();
  restedSince_.reset();
  if (hooked()) Mix_HookMusic(mix, this);
}

size_t MemoryMusic::restedFrames(Clock::time_point now) const {
  if (!restedSince_ || !running_) return 0;
  return size_t(std::chrono::duration<double>(now - *restedSince_).count() * restRate_);
}

size_t MemoryMusic::position() const { return at_ + restedFrames(Clock::now()); }

void MemoryMusic::catchUp() {
  if (!restedSince_) return;
  Clock::time_point now = Clock::now();
  at_ = at_ + restedFrames(now);
  restedSince_ = now;
}

void MemoryMusic::mix(void* self, uint8_t* stream, int len) {
  auto& m = *static_cast<MemoryMusic*>(self);
  if (const LiveClock* clock = m.handOver_.exchange(nullptr)) m.at_ = clock->frames();
  if (!m.running_) return;
  size_t total = m.frames_->samples / 2, at = std::min(size_t(m.at_), total);
  size_t n = std::min(size_t(len / kFrameBytes), total - at);
  int volume = m.volume_;
  if (n > 0 && volume > 0)
    SDL_MixAudioFormat(stream, reinterpret_cast<const uint8_t*>(m.frames_->data.get() + 2 * at), AUDIO_S16SYS,
                       uint32_t(n * kFrameBytes), volume);
  m.at_ = at + n;
}

}  // namespace mof
