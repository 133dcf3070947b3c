// How late Ueito(20) returns in the page: the time past the earliest moment
// it may end (21 ticks after its start), for the browser's sleeping wait and
// for a spin on the same clock as the baseline. Built as a stand-in for the
// game (it answers the page's mof_play) by bench/web-page.
#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "platform/web/WebPlatform.h"

namespace {

constexpr int kPA = 20;

// clang-format off
EM_JS(void, bench_result, (const char* kind, double median, double p99, int waits), {
  (window.mofuricanBench = window.mofuricanBench || {})[UTF8ToString(kind)] = { median, p99, waits };
});
// clang-format on

void spinPast(mof::Platform& pf, uint32_t start, uint32_t ms) {
  while (uint32_t(pf.ticks() - start) <= ms) {
  }
}

template <class Wait>
void measure(mof::Platform& pf, const char* kind, int waits, Wait wait) {
  std::vector<double> late;
  for (int i = 0; i < waits; ++i) {
    const uint32_t t = pf.ticks();
    uint32_t start;
    while ((start = pf.ticks()) == t) {
    }
    const double tickStart = emscripten_get_now();
    wait(start);
    late.push_back(emscripten_get_now() - (tickStart + kPA + 1));
  }
  std::sort(late.begin(), late.end());
  bench_result(kind, late[late.size() / 2], late[std::min(late.size() - 1, late.size() * 99 / 100)], waits);
}

}  // namespace

// The page asks the program's language before it starts; any will do here.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mof_language(const char*, const char*) { return "ja"; }

extern "C" EMSCRIPTEN_KEEPALIVE int mof_play(const char*, const char*) {
  mof::WebPlatform pf;
  measure(pf, "spin", 100, [&](uint32_t start) { spinPast(pf, start, kPA); });
  measure(pf, "ueito", 400, [&](uint32_t start) { pf.waitPast(start, kPA); });
  return 0;
}
