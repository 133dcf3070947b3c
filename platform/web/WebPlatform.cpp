#include "platform/web/WebPlatform.h"

#include <emscripten.h>

#include <algorithm>

#include "base/Surface.h"
#include "platform/SoundLog.h"

namespace mof {

namespace {

constexpr int kClick = -1, kNothing = -2, kPin = -3, kEnd = -4, kPress = -5;

// clang-format off
EM_JS(double, web_now, (), { return MofPage.now(); });
// Suspends the program for ms (< 0: until input); wake: input ends it early.
EM_ASYNC_JS(void, web_sleep, (int ms, int wake), { await MofPage.sleep(ms, wake !== 0); });
// The next queued input: a key code, kClick, kNothing, kPin with *pin set,
// kPress with at[0], at[1] set (a tap on the game at that pixel), or kEnd
// (the page ends the game to start another).
EM_JS(int, web_take_input, (double* pin, int* at), {
  const next = MofPage.takeInput();
  if (typeof next !== 'object') return next;
  if (next.pin === undefined) { HEAP32[at >> 2] = next.x; HEAP32[(at >> 2) + 1] = next.y; return -5; }
  HEAPF64[pin >> 3] = next.pin;
  return -3;
});
// Asks the player, in the page, whether to end the game.
EM_ASYNC_JS(int, web_confirm_end, (), { return (await MofPage.confirmEnd()) ? 1 : 0; });
// The size the page shows the picture at, in device pixels, and the whole
// number it is enlarged by first (at[0..2]); returns a number that changes
// whenever they do.
EM_JS(int, web_display, (int* at), {
  const d = MofPage.display;
  HEAP32[at >> 2] = d.w; HEAP32[(at >> 2) + 1] = d.h; HEAP32[(at >> 2) + 2] = d.enlarged;
  return d.generation;
});
// The rectangle (x, y, w, h) of the shown picture, RGBA, onto the canvas; the
// game's own pixels (0x00RRGGBB words) for the page's test hooks.
EM_JS(void, web_present, (const uint8_t* rgba, int width, int height, int x, int y, int w, int h, const uint32_t* game), {
  MofPage.present(HEAPU8, rgba, width, height, x, y, w, h, game);
});
EM_JS(void, web_effect, (int n), { MofPage.effect(n); });
EM_JS(int, web_music, (int what), { return MofPage.music(what) ? 1 : 0; });
EM_JS(void, web_said, (const char* first, const char* second), {
  if (MofPage.said) MofPage.said(UTF8ToString(first), UTF8ToString(second));
});
// clang-format on

// What web_music is asked to do.
enum MusicCall { Loaded, Start, Pause, Resume, Halt, Sounding };

bool music(MusicCall call) { return web_music(call) != 0; }

}  // namespace

WebPlatform::WebPlatform() = default;

uint32_t WebPlatform::ticks() { return uint32_t(uint64_t(web_now())); }

// Presents again after every sleep: the page may have changed its size.
void WebPlatform::waitPast(uint32_t start, uint32_t ms) {
  for (;;) {
    present();
    uint32_t elapsed = ticks() - start;
    if (elapsed > ms) return;
    web_sleep(int(ms + 1 - elapsed), 0);
  }
}

std::optional<InputEvent> WebPlatform::takeInput() {
  for (;;) {
    double pin = 0;
    int at[2] = {0, 0};
    int next = web_take_input(&pin, at);
    if (next == kNothing) return std::nullopt;
    if (next == kClick) return InputEvent{InputEvent::Kind::Click, 0};
    if (next == kPress) return InputEvent{InputEvent::Kind::Pointer, 0, at[0], at[1]};
    if (next == kEnd) {
      requestEnd();
      return std::nullopt;
    }
    if (next != kPin) return InputEvent{InputEvent::Kind::Key, next};
    if (onPinRandom) onPinRandom(pin);
  }
}

std::optional<InputEvent> WebPlatform::nextInput(std::optional<uint32_t> deadline) {
  for (;;) {
    present();
    if (std::optional<InputEvent> ev = takeInput()) return ev;
    if (endRequested()) return std::nullopt;
    if (!deadline) {
      web_sleep(-1, 1);
      continue;
    }
    int32_t left = int32_t(*deadline - ticks());
    if (left <= 0) return std::nullopt;
    web_sleep(left, 1);
  }
}

bool WebPlatform::confirmEnd() { return web_confirm_end() != 0; }

void WebPlatform::attachScreen(Surface& screen) {
  screen_ = &screen;
  shown_ = -1;
}

// The page's size for the picture: a new reduction, everything drawn again.
void WebPlatform::followDisplay() {
  int at[3] = {0, 0, 1};
  const int generation = web_display(at);
  if (generation == shown_) return;
  shown_ = generation;
  const Size to{std::max(at[0], 1), std::max(at[1], 1)};
  reduction_.emplace(Size{screen_->width(), screen_->height()}, to, std::max(at[2], 1));
  display_.assign(size_t(to.w) * to.h, 0);
  whole_ = true;
}

// The changed rectangles, at the page's size, as RGBA onto the canvas.
void WebPlatform::present() {
  if (!screen_) return;
  followDisplay();
  const Size to = reduction_->to();
  const auto* from = reinterpret_cast<const uint8_t*>(screen_->row(0));
  auto put = [&](Rect r) {
    r = reduction_->affected(clipTo(*screen_, r));
    if (r.empty()) return;
    reduction_->apply(from, size_t(screen_->width()) * 4, reinterpret_cast<uint8_t*>(display_.data()),
                      size_t(to.w) * 4, r);
    for (int y = r.y; y < r.y + r.h; ++y) {
      uint32_t* p = display_.data() + size_t(y) * to.w + r.x;
      for (int x = 0; x < r.w; ++x)
        p[x] = 0xff000000u | (p[x] & 0xff) << 16 | (p[x] & 0xff00) | (p[x] >> 16 & 0xff);
    }
    web_present(reinterpret_cast<const uint8_t*>(display_.data()), to.w, to.h, r.x, r.y, r.w, r.h,
                screen_->row(0));
  };
  if (whole_) {
    screen_->changes().take([](Rect) {});
    put({0, 0, screen_->width(), screen_->height()});
    whole_ = false;
    return;
  }
  screen_->changes().take(put);
}

void WebPlatform::Effects::play(const std::string& path) {
  if (owner->onSoundLine) owner->onSoundLine(effectLogLine(owner->ticks(), path));
  web_effect(effectNumber(path));
}

// The page has the piece only as the rendered file beside the page; the
// path names the piece, not where it lies.
bool WebPlatform::Music::load(const std::string&) { return music(Loaded); }
void WebPlatform::Music::unload() { music(Halt); }
bool WebPlatform::Music::start() { return music(Start); }
void WebPlatform::Music::pause() { music(Pause); }
void WebPlatform::Music::resume() { music(Resume); }
void WebPlatform::Music::halt() { music(Halt); }
bool WebPlatform::Music::sounding() { return music(Sounding); }

void WebPlatform::Media::send(std::string_view command, std::string* reply) {
  if (owner->onSoundLine) owner->onSoundLine(mediaLogLine(owner->ticks(), command));
  device.send(command, reply);
}

void WebPlatform::said(const std::array<std::string, 2>& lines) {
  web_said(lines[0].c_str(), lines[1].c_str());
}

}  // namespace mof
