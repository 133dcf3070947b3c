#pragma once
// The background music synthesised ahead of time: the whole piece through
// FluidSynth with the same settings the mixer's own MIDI playback uses, so
// that playing the samples sounds exactly like playing the file.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace mof {

// Samples in one block of memory that grows in place as it is written.
struct Pcm {
  struct Free {
    void operator()(int16_t* p) const { std::free(p); }
  };
  std::unique_ptr<int16_t, Free> data;
  size_t samples = 0;
  size_t size() const { return samples; }
  int16_t operator[](size_t i) const { return data.get()[i]; }
};

// Interleaved 16-bit stereo frames at `rate`, at the mixer's full music
// volume, up to where the mixer's playback of the file ends; nullopt when
// the piece cannot be synthesised, holds nothing, lasts over five minutes,
// or `cancel`
// became true meanwhile.
std::optional<Pcm> renderMidi(const std::string& midi, const std::string& soundFont, int rate,
                              const std::atomic<bool>& cancel);

}  // namespace mof
