#pragma once
// Sound on SDL2_mixer: one channel of effects (a new effect cuts off the
// old) and the background music behind the six media commands. Without an
// audio device, or with broken files, everything stays silent.
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace mof {

class SdlAudio {
 public:
  // Opens the audio device if there is one (SDL's video may already be up).
  SdlAudio();
  // The same, with the General MIDI soundfonts to try, in order.
  explicit SdlAudio(const std::vector<std::string>& soundFonts);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  EffectPlayer& effects();
  MediaCommands& media();

  // What is heard of the effects and the music: level out of loudest (0:
  // nothing). The game's requests go on all the same.
  void setVolume(int level, int loudest);

  // True once the open piece has been synthesised and plays from memory.
  bool musicFromMemory() const;
  // True while the device is closed because nothing could be heard (volume
  // 0, no synthesiser playing); the music's clock goes on meanwhile.
  bool resting() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace mof
