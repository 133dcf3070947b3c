#include "platform/web/WebPlatform.h"

#include <emscripten.h>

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
EM_JS(void, web_present, (const uint8_t* rgba, int width, int height, int x, int y, int w, int h), {
  MofPage.present(HEAPU8, rgba, width, height, x, y, w, h);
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

void WebPlatform::waitPast(uint32_t start, uint32_t ms) {
  present();
  for (;;) {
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
  present();
  for (;;) {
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
  rgba_.assign(size_t(screen.width()) * screen.height() * 4, 255);
  whole_ = true;
}

// The changed rectangles, as RGBA, onto the canvas.
void WebPlatform::present() {
  if (!screen_) return;
  const int width = screen_->width(), height = screen_->height();
  auto put = [&](Rect r) {
    r = clipTo(*screen_, r);
    if (r.empty()) return;
    for (int y = r.y; y < r.y + r.h; ++y) {
      const uint32_t* src = screen_->row(y) + r.x;
      uint8_t* dst = rgba_.data() + (size_t(y) * width + r.x) * 4;
      for (int x = 0; x < r.w; ++x, dst += 4) {
        Rgb c = Rgb::fromPacked(src[x]);
        dst[0] = c.r, dst[1] = c.g, dst[2] = c.b;
      }
    }
    web_present(rgba_.data(), width, height, r.x, r.y, r.w, r.h);
  };
  if (whole_) {
    screen_->changes().take([](Rect) {});
    put({0, 0, width, height});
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
