// Starting a sound effect the way the game does (the file read and decoded
// at each request) against starting one already decoded; and opening the
// music, which reads the soundfont, once at the office screen.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/ProgramFolder.h"
#include "platform/sdl/SdlAudio.h"

namespace mof {
namespace {

// The largest effect (the fanfare), as built beside the benchmarks.
std::string fanfarePath() { return programFolderOfExecutable() + "../se/se10"; }

void BM_EffectReadEachTime(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SdlAudio audio;
  const std::string path = fanfarePath();
  for (auto _ : state) audio.effects().play(path);
}

void BM_EffectDecodedBefore(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SdlAudio audio;  // opens the device as the game does
  Mix_Chunk* chunk = Mix_LoadWAV((fanfarePath() + ".wav").c_str());
  if (!chunk) {
    state.SkipWithError("no se/se10.wav beside the benchmarks");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(Mix_PlayChannel(0, chunk, 0));
  Mix_HaltChannel(0);
  Mix_FreeChunk(chunk);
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

BENCHMARK(BM_EffectDecodedBefore)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EffectReadEachTime)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MusicOpenPlayClose)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mof
