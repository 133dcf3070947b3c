#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/MusicDevice.h"
#include "platform/SoundFileCheck.h"

namespace mof {
namespace {

// Debian's General MIDI soundfont (timgm6mb-soundfont) and its alternatives.
const std::vector<std::string> kDebianSoundFonts = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
};

constexpr size_t kMaxMusicBytes = 4 << 20;
// Our longest effect is well under a second; ten minutes of CD sound is plenty.
constexpr uintmax_t kLargestEffect = 100 << 20;
constexpr int kEffectChannel = 0;
// About 12 ms a buffer: effects asked for every 20 ms are each heard.
constexpr int kFramesPerBuffer = 512;

// One line on stderr for each kind of trouble, then silence.
class Complaints {
 public:
  enum Kind { NoDevice, Effect, Music, SoundFont };
  void once(Kind kind, const std::string& text) {
    if (!said_.insert(kind).second) return;
    std::fprintf(stderr, "mofurican: %s; going on without it\n", text.c_str());
  }

 private:
  std::set<Kind> said_;
};

// Sound libraries below SDL (ALSA above all) write several lines of their
// own when there is no device; while the device opens, stderr goes nowhere
// and our one line says what happened.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

// The audio device, open for as long as this lives (or never).
class Device {
 public:
  explicit Device(Complaints& complaints) : open_(openDevice(complaints)) {}
  ~Device() {
    if (!open_) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  bool open() const { return open_; }

 private:
  static bool openDevice(Complaints& complaints) {
    std::string failure = quietlyOpen();
    if (failure.empty()) return true;
    complaints.once(Complaints::NoDevice, failure);
    return false;
  }

  // What went wrong, or nothing.
  static std::string quietlyOpen() {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("no sound (") + SDL_GetError() + ")";
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kFramesPerBuffer) != 0) {
      std::string failure = std::string("no sound device (") + Mix_GetError() + ")";
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return failure;
    }
    Mix_AllocateChannels(1);
    return {};
  }

  bool open_;
};

// Effects on the one channel: a new effect cuts off the old, an empty path
// only stops it. Each file is read when it is asked for.
class SdlEffects : public EffectPlayer {
 public:
  SdlEffects(bool deviceOpen, Complaints& complaints) : deviceOpen_(deviceOpen), complaints_(complaints) {}
  ~SdlEffects() override { release(); }

  void play(const std::string& path) override {
    if (!deviceOpen_) return;
    release();
    if (path.empty()) return;
    chunk_ = load(path + ".wav");
    if (chunk_) Mix_PlayChannel(kEffectChannel, chunk_, 0);
  }

 private:
  void release() {
    if (!chunk_) return;
    Mix_HaltChannel(kEffectChannel);
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
  }

  Mix_Chunk* load(const std::string& file) {
    if (!isOrdinaryFileOfAtMost(file, kLargestEffect)) {
      complaints_.once(Complaints::Effect, "cannot play the sound effect " + file + " (not a sound file)");
      return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk && chunk->alen > 0) return chunk;
    std::string why = chunk ? "no sound in it" : Mix_GetError();
    if (chunk) Mix_FreeChunk(chunk);
    complaints_.once(Complaints::Effect, "cannot play the sound effect " + file + " (" + why + ")");
    return nullptr;
  }

  bool deviceOpen_;
  Complaints& complaints_;
  Mix_Chunk* chunk_ = nullptr;
};

// The music on Mix_Music. MIDI has no position here: a rewind halts the
// piece, and the next start plays it from its beginning.
class SdlMusic : public MusicBackend {
 public:
  SdlMusic(bool deviceOpen, Complaints& complaints, const std::vector<std::string>& soundFonts)
      : deviceOpen_(deviceOpen), complaints_(complaints) {
    if (!deviceOpen_) return;
    soundFont_ = firstSoundFont(soundFonts);
    if (soundFont_) Mix_SetSoundFonts(soundFont_->c_str());
  }
  ~SdlMusic() override { unload(); }

  bool load(const std::string& path) override {
    if (!deviceOpen_ || music_) return false;
    if (!soundFont_) {
      complaints_.once(Complaints::SoundFont,
                       "no General MIDI soundfont found (Debian package timgm6mb-soundfont), no music");
      return false;
    }
    auto bytes = readWholeFile(path, kMaxMusicBytes);
    if (!bytes || !looksLikeMidi(*bytes)) return refuse(path, "not a readable MIDI file");
    music_ = Mix_LoadMUS(path.c_str());
    return music_ ? true : refuse(path, Mix_GetError());
  }

  void unload() override {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }

  bool start() override { return music_ && Mix_PlayMusic(music_, 0) == 0; }
  void pause() override { Mix_PauseMusic(); }
  void resume() override { Mix_ResumeMusic(); }
  void halt() override { Mix_HaltMusic(); }
  bool sounding() override { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }

 private:
  bool refuse(const std::string& path, const std::string& why) {
    complaints_.once(Complaints::Music, "cannot play the music " + path + " (" + why + ")");
    return false;
  }

  bool deviceOpen_;
  Complaints& complaints_;
  std::optional<std::string> soundFont_;
  Mix_Music* music_ = nullptr;
};

}  // namespace

struct SdlAudio::Impl {
  explicit Impl(const std::vector<std::string>& soundFonts)
      : device(complaints),
        effects(device.open(), complaints),
        music(device.open(), complaints, soundFonts),
        media(music, [this](std::string_view command) {
          complaints.once(Complaints::Music, "cannot read the music command " + std::string(command));
        }) {}

  // In the order of opening; each closes before what it stands on.
  Complaints complaints;
  Device device;
  SdlEffects effects;
  SdlMusic music;
  MusicDevice media;  // after music: closed before it goes
};

SdlAudio::SdlAudio() : SdlAudio(kDebianSoundFonts) {}
SdlAudio::SdlAudio(const std::vector<std::string>& soundFonts) : impl_(std::make_unique<Impl>(soundFonts)) {}
SdlAudio::~SdlAudio() = default;

EffectPlayer& SdlAudio::effects() { return impl_->effects; }
MediaCommands& SdlAudio::media() { return impl_->media; }

}  // namespace mof
