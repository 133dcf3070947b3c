// Rectangle copies (plain, AND, OR) against memcpy of the same rows, for the
// largest panel the game redraws (448 x 220) and for the whole screen.
#include <benchmark/benchmark.h>

#include <cstring>

#include "game/Game.h"

namespace mof {
namespace {

struct Screens {
  Surface from{kScreenW, kScreenH}, to{kScreenW, kScreenH};
  Screens() {
    for (int y = 0; y < kScreenH; ++y)
      for (int x = 0; x < kScreenW; ++x) from.setPixel(x, y, uint32_t(x * 7 + y * 13) & 0xFFFFFF);
  }
};

Screens& screens() {
  static Screens s;
  return s;
}

void setBytes(benchmark::State& state, int w, int h) {
  state.SetBytesProcessed(int64_t(state.iterations()) * w * h * int64_t(sizeof(uint32_t)));
}

void BM_CopyRect(benchmark::State& state, CopyMode mode) {
  const int w = int(state.range(0)), h = int(state.range(1));
  Screens& s = screens();
  for (auto _ : state) {
    copyRect(s.to, 8, 8, w, h, s.from, 16, 16, mode);
    benchmark::ClobberMemory();
  }
  setBytes(state, w, h);
}

void BM_Memcpy(benchmark::State& state) {
  const int w = int(state.range(0)), h = int(state.range(1));
  Screens& s = screens();
  for (auto _ : state) {
    for (int y = 0; y < h; ++y) std::memcpy(s.to.row(8 + y) + 8, s.from.row(16 + y) + 16, size_t(w) * 4);
    benchmark::ClobberMemory();
  }
  setBytes(state, w, h);
}

void BM_CopyRectPlain(benchmark::State& state) { BM_CopyRect(state, CopyMode::Copy); }
void BM_CopyRectAnd(benchmark::State& state) { BM_CopyRect(state, CopyMode::And); }
void BM_CopyRectOr(benchmark::State& state) { BM_CopyRect(state, CopyMode::Or); }

// The field panel, and the whole screen less the margin the offsets need.
#define SIZES Args({448, 220})->Args({kScreenW - 16, kScreenH - 16})
BENCHMARK(BM_Memcpy)->SIZES;
BENCHMARK(BM_CopyRectPlain)->SIZES;
BENCHMARK(BM_CopyRectAnd)->SIZES;
BENCHMARK(BM_CopyRectOr)->SIZES;

}  // namespace
}  // namespace mof
