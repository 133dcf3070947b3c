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

#include "platform/MediaCommand.h"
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
// About 46 ms a buffer: the mixer's thread wakes 22 times a second, and the
// effects the game asks for 50 ms or more apart are each heard.
constexpr int kFramesPerBuffer = 2048;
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

// What went wrong opening the mixer on SDL's audio, or nothing.
std::string openMixerDevice() {
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kFramesPerBuffer) != 0)
    return std::string("no sound device (") + Mix_GetError() + ")";
  Mix_AllocateChannels(1);
  return {};
}

// What went wrong opening the device, or nothing.
std::string openMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("no sound (") + SDL_GetError() + ")";
  std::string failure = openMixerDevice();
  if (!failure.empty()) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return failure;
}

// The opening, done by a helper thread that may outlive our wait for it.
struct Opening {
  explicit Opening(std::string (*how)()) : open(how) {}
  std::string (*open)();
  std::mutex lock;
  std::condition_variable done;
  std::optional<std::string> failure;  // set once the helper is through
};

// The audio device, open for as long as this lives (or never), but closed
// while it rests: then the mixer's thread no longer wakes at every buffer.
class Device {
 public:
  explicit Device(Complaints& complaints)
      : complaints_(complaints), open_(openDevice(openMixer)), audioUp_(open_) {}
  ~Device() {
    if (open()) Mix_CloseAudio();
    if (audioUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  // Open and not resting: the mixer can be used.
  bool open() const { return open_ && !resting_; }
  bool resting() const { return resting_; }

  void rest() {
    if (!open()) return;
    Mix_CloseAudio();
    resting_ = true;
  }
  // False when the device no longer opens (said once): silence from then on.
  bool wake() {
    if (!resting_) return open_;
    resting_ = false;
    open_ = openDevice(openMixerDevice);
    return open_;
  }

 private:
  bool openDevice(std::string (*how)()) {
    std::optional<std::string> failure = openWithin(how, kDeviceAnswer);
    if (!failure) {
      failure =
          "no sound (the sound device did not answer within " + std::to_string(kDeviceAnswer.count()) + " s)";
    }
    if (failure->empty()) return true;
    complaints_.once(Complaints::NoDevice, *failure);
    return false;
  }

  // What went wrong (empty: nothing), or nullopt when the device did not
  // answer in time; the helper then stays on its own and is never used.
  // An SDL thread, so that SDL frees what it keeps for the thread.
  static std::optional<std::string> openWithin(std::string (*how)(), std::chrono::seconds limit) {
    QuietStderr quiet;
    auto opening = std::make_shared<Opening>(how);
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
    std::string failure = opening.open();
    std::lock_guard<std::mutex> hold(opening.lock);
    opening.failure = failure;
    opening.done.notify_all();
    return 0;
  }

  Complaints& complaints_;
  bool open_;
  const bool audioUp_;  // SDL's audio, from the first opening to the end
  bool resting_ = false;
};

// Effects on the one channel: a new effect cuts off the old, an empty path
// only stops it. Each file is read and decoded once, then kept.
class SdlEffects : public EffectPlayer {
 public:
  // While the device rests nothing can be heard: requests are let go.
  SdlEffects(const Device& device, Complaints& complaints) : device_(device), complaints_(complaints) {}
  ~SdlEffects() override {
    if (device_.open()) Mix_HaltChannel(kEffectChannel);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
  }

  void prepare(const std::string& path) override {
    if (device_.open()) chunkOf(path);
  }

  void play(const std::string& path) override {
    if (!device_.open()) return;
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

  const Device& device_;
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
  SdlMusic(const Device& device, Complaints& complaints, const std::vector<std::string>& soundFonts)
      : device_(device), complaints_(complaints) {
    if (!device_.open()) return;
    soundFont_ = firstSoundFont(soundFonts);
    if (soundFont_) Mix_SetSoundFonts(soundFont_->c_str());
    clock_.emplace();
  }
  ~SdlMusic() override { unload(); }

  bool load(const std::string& path) override {
    if (!device_.open() || music_ || memory_.hooked()) return false;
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
  // Whether the device may rest: no synthesiser plays, the piece (if any)
  // plays from memory.
  bool restful() {
    std::lock_guard<std::mutex> hold(lock_);
    return !music_;
  }
  void rest(int rate) {
    std::lock_guard<std::mutex> hold(lock_);
    memory_.rest(rate);
  }
  void wake() {
    std::lock_guard<std::mutex> hold(lock_);
    clock_->attach();
    memory_.wake();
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

  const Device& device_;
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
        effects(device, complaints),
        music(device, complaints, soundFonts),
        commands(music, [this](std::string_view command) {
          complaints.once(Complaints::Music, "cannot read the music command " + std::string(command));
        }) {}

  // The media commands as the game sends them: the device woken to open a
  // piece, and let rest after each command once nothing can be heard.
  struct Media : MediaCommands {
    Impl& audio;
    explicit Media(Impl& a) : audio(a) {}
    void send(std::string_view command, std::string* reply) override {
      const std::optional<MediaCommand> cmd = parseMediaCommand(command);
      if (cmd && cmd->verb == MediaCommand::Verb::Open) audio.wake();
      audio.commands.send(command, cmd, reply);
      audio.settle();
    }
  };

  void applyVolume() {
    if (device.open()) Mix_Volume(-1, volume);
    music.setVolume(volume);
  }
  void settle() { volume == 0 && music.restful() ? rest() : wake(); }
  void rest() {
    int rate = 0;
    if (!device.open() || !Mix_QuerySpec(&rate, nullptr, nullptr)) return;
    music.rest(rate);
    device.rest();
  }
  void wake() {
    if (!device.resting() || !device.wake()) return;
    applyVolume();
    music.wake();
  }

  // In the order of opening; each closes before what it stands on.
  Complaints complaints;
  Device device;
  SdlEffects effects;
  SdlMusic music;
  MusicDevice commands;  // after music: closed before it goes
  Media media{*this};
  int volume = MIX_MAX_VOLUME;  // what is heard, out of MIX_MAX_VOLUME
};

SdlAudio::SdlAudio() : SdlAudio(kDebianSoundFonts) {}
SdlAudio::SdlAudio(const std::vector<std::string>& soundFonts) : impl_(std::make_unique<Impl>(soundFonts)) {}
SdlAudio::~SdlAudio() = default;

EffectPlayer& SdlAudio::effects() { return impl_->effects; }
MediaCommands& SdlAudio::media() { return impl_->media; }

bool SdlAudio::musicFromMemory() const { return impl_->music.fromMemory(); }
bool SdlAudio::resting() const { return impl_->device.resting(); }

void SdlAudio::setVolume(int level, int loudest) {
  if (!impl_->device.open() && !impl_->device.resting()) return;
  impl_->volume = MIX_MAX_VOLUME * level / loudest;
  impl_->applyVolume();
  impl_->settle();
}

}  // namespace mof
