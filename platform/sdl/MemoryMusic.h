#pragma once
// Music played from samples in memory through the mixer's music hook, and
// the clock of the mixer's own MIDI playback, which lets the samples take
// over in the middle of the piece: the hook and the clock both run on the
// mixer's thread, so the hand-over falls exactly between two buffers.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/sdl/MidiRender.h"

namespace mof {

// Counts the frames the mixer's own music has played since it started.
class LiveClock {
 public:
  LiveClock();
  ~LiveClock();
  LiveClock(const LiveClock&) = delete;
  LiveClock& operator=(const LiveClock&) = delete;

  // Into the mixer, which lets it go when it closes.
  void attach();
  // Just before the mixer's music starts from its beginning.
  void start();
  void stop() { counting_ = false; }
  // On the mixer's thread.
  size_t frames() const { return frames_; }

 private:
  static void count(void* self, uint8_t* stream, int len);

  std::atomic<size_t> frames_ = 0;
  std::atomic<bool> counting_ = false;
};

class MemoryMusic {
 public:
  MemoryMusic() = default;
  ~MemoryMusic() { stop(); }
  MemoryMusic(const MemoryMusic&) = delete;
  MemoryMusic& operator=(const MemoryMusic&) = delete;

  // Hooks the samples into the mixer from their first frame, or from where
  // `clock` stands when the mixer next asks for music (the mixer's own
  // music is not asked for once the hook is in).
  void play(const Pcm& frames, const LiveClock* clock = nullptr, bool running = true);
  void pause();
  void resume();
  // Unhooks; the mixer's own music may play again.
  void stop();
  bool hooked() const { return frames_ != nullptr; }
  // Running and not yet at the end.
  bool sounding() const { return running_ && (handOver_ || position() < frames_->samples / 2); }

  // Out of the mixer, before it closes: the piece goes on on the wall clock
  // at rate frames a second, as if it were heard.
  void rest(int rate);
  // Into the mixer again, where the piece has got to meanwhile.
  void wake();
  // Out of MIX_MAX_VOLUME; 0 mixes nothing, though the piece goes on.
  void setVolume(int volume) { volume_ = volume; }

 private:
  static void mix(void* self, uint8_t* stream, int len);
  // The frame the piece stands at (past the end once it is over).
  size_t position() const;
  using Clock = std::chrono::steady_clock;
  // While resting: what the wall clock has played since the last catch-up.
  size_t restedFrames(Clock::time_point now) const;
  void catchUp();

  std::optional<Clock::time_point> restedSince_;
  int restRate_ = 0;
  const Pcm* frames_ = nullptr;
  std::atomic<const LiveClock*> handOver_ = nullptr;
  std::atomic<size_t> at_ = 0;
  std::atomic<bool> running_ = false;
  std::atomic<int> volume_ = 128;
};

}  // namespace mof
