#include "platform/sdl/MidiRender.h"

#include <fluidsynth.h>

#include <cstdlib>
#include <memory>

namespace mof {

namespace {

// The mixer synthesises in blocks of this many frames and stops after the
// block in which the piece has ended.
constexpr int kBlockFrames = 4096;
// A longer piece would not fit in memory as we keep it; it plays as it is
// synthesised.
constexpr size_t kLongestSeconds = 300;

template <class T, void (*Free)(T*)>
struct Freed {
  void operator()(T* p) const { Free(p); }
};
using Settings = std::unique_ptr<fluid_settings_t, Freed<fluid_settings_t, delete_fluid_settings>>;
using Synth = std::unique_ptr<fluid_synth_t, Freed<fluid_synth_t, delete_fluid_synth>>;
using Player = std::unique_ptr<fluid_player_t, Freed<fluid_player_t, delete_fluid_player>>;

// Large blocks move by remapping their pages, never by copying them: the
// piece is never in memory twice.
bool resize(Pcm& pcm, size_t samples) {
  void* moved = std::realloc(pcm.data.get(), samples * sizeof(int16_t));
  if (!moved) return false;
  pcm.data.release();
  pcm.data.reset(static_cast<int16_t*>(moved));
  return true;
}

// The player's piece, block by block, until it ends.
std::optional<Pcm> synthesise(fluid_synth_t* synth, fluid_player_t* player, size_t longest,
                              const std::atomic<bool>& cancel) {
  Pcm pcm;
  size_t room = 0;
  while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING) {
    if (cancel || pcm.samples >= longest) return std::nullopt;
    if (pcm.samples + 2 * kBlockFrames > room && !resize(pcm, room = 2 * room + 2 * kBlockFrames))
      return std::nullopt;
    int16_t* block = pcm.data.get() + pcm.samples;
    if (fluid_synth_write_s16(synth, kBlockFrames, block, 0, 2, block, 1, 2) != FLUID_OK) return std::nullopt;
    pcm.samples += 2 * kBlockFrames;
  }
  if (pcm.samples == 0 || !resize(pcm, pcm.samples)) return std::nullopt;
  return pcm;
}

}  // namespace

std::optional<Pcm> renderMidi(const std::string& midi, const std::string& soundFont, int rate,
                              const std::atomic<bool>& cancel) {
  Settings settings(new_fluid_settings());
  if (!settings) return std::nullopt;
  fluid_settings_setnum(settings.get(), "synth.sample-rate", double(rate));
  Synth synth(new_fluid_synth(settings.get()));
  if (!synth || fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) return std::nullopt;
  fluid_synth_set_gain(synth.get(), 1.2f);  // the mixer's gain at full music volume
  Player player(new_fluid_player(synth.get()));
  if (!player || fluid_player_add_mem(player.get(), midi.data(), midi.size()) != FLUID_OK)
    return std::nullopt;
  fluid_player_set_loop(player.get(), 1);
  if (fluid_player_play(player.get()) != FLUID_OK) return std::nullopt;
  return synthesise(synth.get(), player.get(), 2 * kLongestSeconds * size_t(rate), cancel);
}

}  // namespace mof
