// Drawing one message line with the glyph cache against rasterising every
// glyph each time.
#include <benchmark/benchmark.h>

#include "text/Text.h"

namespace mof {
namespace {

// Two lines of the message window, as the game writes them.
void drawMessage(benchmark::State& state, TextRenderer::Caching caching) {
  auto renderer = TextRenderer::open(caching);
  Surface screen(768, 576);
  const TextStyle message{10, false, {128, 64, 0}};
  const std::string_view lines[] = {"クシュリ「社長、えさを買ってきます！", "　がんばって運びますね～…」"};
  for (auto _ : state) {
    renderer->draw(screen, 60, 195, lines[0], message);
    renderer->draw(screen, 60, 210, lines[1], message);
    benchmark::DoNotOptimize(screen.pixel(70, 200));
  }
  state.SetItemsProcessed(state.iterations() * 2);
}

void BM_MessageLineCached(benchmark::State& state) { drawMessage(state, TextRenderer::Caching::On); }
void BM_MessageLineUncached(benchmark::State& state) { drawMessage(state, TextRenderer::Caching::Off); }

BENCHMARK(BM_MessageLineUncached);
BENCHMARK(BM_MessageLineCached);

}  // namespace
}  // namespace mof
