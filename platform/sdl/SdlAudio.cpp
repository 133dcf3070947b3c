#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/MusicDevice.h"
#include "platform/Printable.h"
#include "platform/sdl/MemoryMusic.h"
#include "platform/sdl/MidiRender.h"
#include "platform/sdl/SoundFileCheck.h"

namespace mof {
namespace {

// Debian's General MIDI soundfont (timgm6mb-soundfont) and its alternatives.
const std::vector<std::string> kDebianSoundFonts = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
};

constexpr int kEffectChannel = 0;
// About 12 ms a buffer: effects asked for every 20 ms are each heard.
constexpr int kFramesPerBuffer = 512;
// A sound server that takes the connection and never answers must not hold
// the game: after this long it goes on without sound.
constexpr auto kDeviceAnswer = std::chrono::seconds(3);

// One line on stderr for each kind of trouble, then silence.
class Complaints {
 public:
  enum Kind { NoDevice, Effect, Music, SoundFont };
  void once(Kind kind, const std::string& text) {
    if (!said_.insert(kind).second) return;
    std::fprintf(stderr, "mofurican: %s; going on without it\n", printable(text).c_str());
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

// What went wrong opening the device, or nothing.
std::string openMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("no sound (") + SDL_GetError() + ")";
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kFramesPerBuffer) != 0) {
    std::string failure = std::string("no sound device (") + Mix_GetError() + ")";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return failure;
  }
  Mix_AllocateChannels(1);
  return {};
}

// The opening, done by a helper thread that may outlive our wait for it.
struct Opening {
  std::mutex lock;
  std::condition_variable done;
  std::optional<std::string> failure;  // set once the helper is through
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
    std::optional<std::string> failure = openWithin(kDeviceAnswer);
    if (!failure) {
      failure =
          "no sound (the sound device did not answer within " + std::to_string(kDeviceAnswer.count()) + " s)";
    }
    if (failure->empty()) return true;
    complaints.once(Complaints::NoDevice, *failure);
    return false;
  }

  // What went wrong (empty: nothing), or nullopt when the device did not
  // answer in time; the helper then stays on its own and is never used.
  // An SDL thread, so that SDL frees what it keeps for the thread.
  static std::optional<std::string> openWithin(std::chrono::seconds limit) {
    QuietStderr quiet;
    auto opening = std::make_shared<Opening>();
    SDL_Thread* helper =
        SDL_CreateThread(openOnHelper, "mofurican audio", new std::shared_ptr<Opening>(opening));
    if (!helper) return std::string("no sound (") + SDL_GetError() + ")";
    std::unique_lock<std::mutex> hold(opening->lock);
    if (!opening->done.wait_for(hold, limit, [&] { return opening->failure.has_value(); })) {
      SDL_DetachThread(helper);
      return std::nullopt;
    }
    hold.unlock();
    SDL_WaitThread(helper, nullptr);
    return opening->failure;
  }

  static int openOnHelper(void* data) {
    std::unique_ptr<std::shared_ptr<Opening>> held(static_cast<std::shared_ptr<Opening>*>(data));
    Opening& opening = **held;
    std::string failure = openMixer();
    std::lock_guard<std::mutex> hold(opening.lock);
    opening.failure = failure;
    opening.done.notify_all();
    return 0;
  }

  bool open_;
};

// Effects on the one channel: a new effect cuts off the old, an empty path
// only stops it. Each file is read and decoded once, then kept.
class SdlEffects : public EffectPlayer {
 public:
  SdlEffects(bool deviceOpen, Complaints& complaints) : deviceOpen_(deviceOpen), complaints_(complaints) {}
  ~SdlEffects() override {
    if (!deviceOpen_) return;
    Mix_HaltChannel(kEffectChannel);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
  }

  void prepare(const std::string& path) override {
    if (deviceOpen_) chunkOf(path);
  }

  void play(const std::string& path) override {
    if (!deviceOpen_) return;
    Mix_Chunk* chunk = path.empty() ? nullptr : chunkOf(path);
    if (chunk) {
      Mix_PlayChannel(kEffectChannel, chunk, 0);
    } else {
      Mix_HaltChannel(kEffectChannel);
    }
  }

 private:
  // The decoded effect, or null when its file cannot be played.
  Mix_Chunk* chunkOf(const std::string& path) {
    auto kept = chunks_.find(path);
    if (kept != chunks_.end()) return kept->second;
    return chunks_[path] = load(path + ".wav");
  }

  Mix_Chunk* load(const std::string& file) {
    auto bytes = readWholeFile(file, kLargestEffectBytes);
    if (!bytes) return refuse(file, "not a sound file");
    if (auto problem = wavProblem(*bytes)) return refuse(file, *problem);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1);
    if (chunk && chunk->alen > 0) return chunk;
    std::string why = chunk ? "no sound in it" : Mix_GetError();
    if (chunk) Mix_FreeChunk(chunk);
    return refuse(file, why);
  }

  Mix_Chunk* refuse(const std::string& file, const std::string& why) {
    complaints_.once(Complaints::Effect, "cannot play the sound effect " + file + " (" + why + ")");
    return nullptr;
  }

  bool deviceOpen_;
  Complaints& complaints_;
  std::map<std::string, Mix_Chunk*> chunks_;
};

// The music on Mix_Music, synthesised meanwhile on a thread of its own
// ("mof-synth"); when that is done the piece plays from memory, taking over
// from the synthesiser mid-piece if it is playing. MIDI has no position
// here: a rewind halts the piece, and the next start plays it from its
// beginning.
class SdlMusic : public MusicBackend {
 public:
  SdlMusic(bool deviceOpen, Complaints& complaints, const std::vector<std::string>& soundFonts)
      : deviceOpen_(deviceOpen), complaints_(complaints) {
    if (!deviceOpen_) return;
    soundFont_ = firstSoundFont(soundFonts);
    if (soundFont_) Mix_SetSoundFonts(soundFont_->c_str());
    clock_.emplace();
  }
  ~SdlMusic() override { unload(); }

  bool load(const std::string& path) override {
    if (!deviceOpen_ || music_ || memory_.hooked()) return false;
    if (!soundFont_) {
      complaints_.once(Complaints::SoundFont,
                       "no General MIDI soundfont found (Debian package timgm6mb-soundfont), no music");
      return false;
    }
    auto bytes = readWholeFile(path, kLargestMusicBytes);
    if (!bytes || !looksLikeMidi(*bytes)) return refuse(path, "not a readable MIDI file");
    // The mixer reads the piece as it plays: from these bytes, not the file.
    bytes_ = std::move(*bytes);
    music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes_.data(), int(bytes_.size())), 1);
    if (!music_) return refuse(path, Mix_GetError());
    startRendering();
    return true;
  }

  void unload() override {
    stopRendering();
    memory_.stop();
    frames_ = {};
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }

  bool start() override {
    std::lock_guard<std::mutex> hold(lock_);
    if (memory_.hooked()) {
      memory_.play(frames_);
      return true;
    }
    if (!music_) return false;
    clock_->start();
    return Mix_PlayMusic(music_, 0) == 0;
  }
  void pause() override {
    std::lock_guard<std::mutex> hold(lock_);
    memory_.hooked() ? memory_.pause() : Mix_PauseMusic();
  }
  void resume() override {
    std::lock_guard<std::mutex> hold(lock_);
    memory_.hooked() ? memory_.resume() : Mix_ResumeMusic();
  }
  void halt() override {
    std::lock_guard<std::mutex> hold(lock_);
    memory_.pause();
    Mix_HaltMusic();
    if (clock_) clock_->stop();
  }
  bool sounding() override {
    std::lock_guard<std::mutex> hold(lock_);
    if (memory_.hooked()) return memory_.sounding();
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
  }
  bool fromMemory() {
    std::lock_guard<std::mutex> hold(lock_);
    return memory_.hooked();
  }
  // Out of MIX_MAX_VOLUME.
  void setVolume(int volume) {
    Mix_VolumeMusic(volume);
    memory_.setVolume(volume);
  }

 private:
  bool refuse(const std::string& path, const std::string& why) {
    complaints_.once(Complaints::Music, "cannot play the music " + path + " (" + why + ")");
    return false;
  }

  // Only for the mixer's usual output, 16-bit stereo.
  void startRendering() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS || channels != 2) return;
    cancel_ = false;
    renderer_ = std::thread([this, rate, midi = bytes_, font = *soundFont_] {
      auto frames = renderMidi(midi, font, rate, cancel_);
      std::lock_guard<std::mutex> hold(lock_);
      if (frames && !cancel_) takeOver(std::move(*frames));
    });
    pthread_setname_np(renderer_.native_handle(), "mof-synth");
  }

  void stopRendering() {
    if (!renderer_.joinable()) return;
    cancel_ = true;
    renderer_.join();
  }

  // The samples take the mixer's music over: from where the synthesiser
  // stands if it plays or is paused, else from the start when the piece
  // next starts.
  // The synthesiser and its instruments are let go.
  void takeOver(Pcm frames) {
    frames_ = std::move(frames);
    bool live = Mix_PlayingMusic() != 0;
    memory_.play(frames_, live ? &*clock_ : nullptr, live && Mix_PausedMusic() == 0);
    clock_->stop();
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }

  bool deviceOpen_;
  Complaints& complaints_;
  std::optional<std::string> soundFont_;
  std::string bytes_;
  Mix_Music* music_ = nullptr;
  std::optional<LiveClock> clock_;
  MemoryMusic memory_;
  Pcm frames_;
  std::mutex lock_;  // between the game's thread and the synthesising one
  std::thread renderer_;
  std::atomic<bool> cancel_ = false;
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

bool SdlAudio::musicFromMemory() const { return impl_->music.fromMemory(); }

void SdlAudio::setVolume(int level, int loudest) {
  if (!impl_->device.open()) return;
  int volume = MIX_MAX_VOLUME * level / loudest;
  Mix_Volume(-1, volume);
  impl_->music.setVolume(volume);
}

}  // namespace mof
