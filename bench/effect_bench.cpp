// Starting a sound effect the way the game does (decoded once, kept)
// against reading and decoding its file at each request as the game once
// did; reading all thirteen at start-up; opening the music, which reads
// the soundfont, once at the office screen; and the time from an effect's
// request to the first buffer mixed with it, against the 512-frame buffers
// the game had before.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/posix/ProgramFolder.h"
#include "platform/sdl/SdlAudio.h"

namespace mof {
namespace {

// The largest effect (the fanfare), as built beside the benchmarks.
std::string fanfarePath() { return programFolderOfExecutable() + "../se/se10"; }

void BM_EffectAsTheGamePlaysIt(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SdlAudio audio;
  const std::string path = fanfarePath();
  audio.effects().prepare(path);
  for (auto _ : state) audio.effects().play(path);
}

void BM_EffectReadAndDecodedEachTime(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SdlAudio audio;  // opens the device as the game does
  const std::string file = fanfarePath() + ".wav";
  for (auto _ : state) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
      state.SkipWithError("no se/se10.wav beside the benchmarks");
      return;
    }
    Mix_PlayChannel(0, chunk, 0);
    Mix_HaltChannel(0);
    Mix_FreeChunk(chunk);
  }
}

void BM_ThirteenEffectsReadAtStartUp(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::string folder = programFolderOfExecutable() + "../se/se";
  for (auto _ : state) {
    state.PauseTiming();
    {
      SdlAudio audio;
      state.ResumeTiming();
      for (int n = 1; n <= 13; ++n) audio.effects().prepare(folder + std::to_string(n));
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}

void BM_MusicOpenPlayClose(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SdlAudio audio;
  const std::string open = "open \"" + programFolderOfExecutable() + "../bg/bg1.mid\" alias bgm";
  for (auto _ : state) {
    audio.media().send(open, nullptr);
    audio.media().send("play bgm", nullptr);
    audio.media().send("close bgm", nullptr);
  }
}

// One second of a steady level, 16-bit mono, as a WAV file beside the
// temporary files while it lives.
struct SteadyEffect {
  const std::string path =
      std::filesystem::temp_directory_path() / ("mof-steady-" + std::to_string(getpid()));
  SteadyEffect() {
    std::string b = "RIFF";
    auto put = [&b](uint32_t v, int bytes) {
      for (int i = 0; i < bytes; ++i) b += char((v >> (8 * i)) & 0xff);
    };
    const uint32_t frames = 44100, data = frames * 2;
    put(36 + data, 4);
    b += "WAVEfmt ";
    put(16, 4);  // the format's size
    put(1, 2);   // PCM
    put(1, 2);   // mono
    put(44100, 4);
    put(88200, 4);
    put(2, 2);  // bytes a frame
    put(16, 2);
    b += "data";
    put(data, 4);
    for (uint32_t i = 0; i < frames; ++i) put(8000, 2);
    std::ofstream(path + ".wav", std::ios::binary) << b;
  }
  ~SteadyEffect() { std::filesystem::remove(path + ".wav"); }
};

int64_t nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Watches the mixed output: when the first buffer with the effect in it was
// mixed after the request.
struct Listener {
  std::atomic<int64_t> asked = 0, heard = 0;
  static void mixed(int, void* stream, int len, void* self) {
    auto& l = *static_cast<Listener*>(self);
    if (!l.asked || l.heard) return;
    const auto* s = static_cast<const int16_t*>(stream);
    if (std::any_of(s, s + len / 2, [](int16_t v) { return v != 0; })) l.heard = nowNs();
  }
};

// Requests at irregular moments, as the game's are to the mixer's buffers;
// start(path) asks for the effect, stop() halts it.
template <class Start, class Stop>
void measureLatency(benchmark::State& state, Start start, Stop stop, const std::string& path) {
  Listener listener;
  Mix_RegisterEffect(MIX_CHANNEL_POST, Listener::mixed, nullptr, &listener);
  std::mt19937 gaps(7);
  std::vector<double> ms;
  for (auto _ : state) {
    std::this_thread::sleep_for(std::chrono::microseconds(30000 + gaps() % 50000));
    listener.heard = 0;
    listener.asked = nowNs();
    start(path);
    while (!listener.heard && nowNs() - listener.asked < 2'000'000'000) std::this_thread::yield();
    if (!listener.heard) return state.SkipWithError("the effect was never mixed");
    double took = double(listener.heard - listener.asked) / 1e6;
    ms.push_back(took);
    state.SetIterationTime(took / 1e3);
    stop();
    listener.asked = 0;
  }
  Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
}

void BM_EffectLatency(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SdlAudio audio;
  SteadyEffect steady;
  const std::string& path = steady.path;
  audio.effects().prepare(path);
  measureLatency(
      state, [&audio](const std::string& p) { audio.effects().play(p); },
      [&audio] { audio.effects().play(""); }, path);
}

// The same on a mixer opened as the game did with 512-frame buffers.
void BM_EffectLatencyOn512FrameBuffers(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 512) != 0)
    return state.SkipWithError("no dummy sound device");
  Mix_AllocateChannels(1);
  SteadyEffect steady;
  Mix_Chunk* chunk = Mix_LoadWAV((steady.path + ".wav").c_str());
  if (chunk) {
    measureLatency(
        state, [chunk](const std::string&) { Mix_PlayChannel(0, chunk, 0); }, [] { Mix_HaltChannel(0); }, "");
    Mix_FreeChunk(chunk);
  } else {
    state.SkipWithError("the steady effect did not load");
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

BENCHMARK(BM_EffectLatency)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EffectLatencyOn512FrameBuffers)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EffectReadAndDecodedEachTime)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EffectAsTheGamePlaysIt)->Unit(benchmark::kMicrosecond);
// Each iteration opens and closes the device, which waits out a buffer: a few suffice.
BENCHMARK(BM_ThirteenEffectsReadAtStartUp)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MusicOpenPlayClose)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mof
