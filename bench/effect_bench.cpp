// Starting a sound effect the way the game does (decoded once, kept)
// against reading and decoding its file at each request as the game once
// did; reading all thirteen at start-up; and opening the music, which reads
// the soundfont, once at the office screen.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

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

BENCHMARK(BM_EffectReadAndDecodedEachTime)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EffectAsTheGamePlaysIt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThirteenEffectsReadAtStartUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MusicOpenPlayClose)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mof
