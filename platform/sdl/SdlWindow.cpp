#include "platform/sdl/SdlWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "lang/Texts.h"
#include "platform/sdl/WindowShowing.h"

namespace mof {

namespace {

constexpr const char* kNoDisplay =
    "mofurican: no display found — set DISPLAY to a running X server (or WAYLAND_DISPLAY)";

bool isSet(const char* name) {
  const char* value = SDL_getenv(name);
  return value && *value;
}

// SDL falls back to a window nobody can see when there is no display, and
// the display libraries it tries on the way print their own complaints. So,
// unless the user names a driver, only the window systems the environment
// points to are tried.
void initVideo() {
  // Without this SDL pushes the window through OpenGL and uploads whole rows.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (isSet("SDL_VIDEODRIVER")) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplay(kNoDisplay);
    return;
  }
  for (auto [variable, driver] : {std::pair{"DISPLAY", "x11"}, std::pair{"WAYLAND_DISPLAY", "wayland"}}) {
    if (!isSet(variable)) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
  }
  throw NoDisplay(kNoDisplay);
}

// SDL lays out the pixels of 15-, 16-, 24- and 32-bit windows, not those of
// a 30-bit screen (10 bits a channel): there the window is made on a visual
// of 8 bits a channel, when the screen offers one.
bool sdlKnowsDepth(int depth) { return depth == 15 || depth == 16 || depth == 24 || depth == 32; }

std::optional<VisualID> visualOfEightBitsAChannel(Display* display) {
  XVisualInfo want{};
  want.screen = DefaultScreen(display);
  want.c_class = TrueColor;
  want.red_mask = 0xff0000;
  want.green_mask = 0xff00;
  want.blue_mask = 0xff;
  long mask =
      VisualScreenMask | VisualClassMask | VisualRedMaskMask | VisualGreenMaskMask | VisualBlueMaskMask;
  int count = 0;
  XVisualInfo* found = XGetVisualInfo(display, mask, &want, &count);
  std::optional<VisualID> best;
  for (int i = 0; i < count; ++i) {
    if (!best || found[i].depth == 24) best = found[i].visualid;
  }
  if (found) XFree(found);
  return best;
}

void chooseVisual() {
  if (isSet(SDL_HINT_VIDEO_X11_WINDOW_VISUALID) || std::string_view(SDL_GetCurrentVideoDriver()) != "x11")
    return;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return;
  Visual* visual = DefaultVisual(display, DefaultScreen(display));
  if (visual->c_class != TrueColor || !sdlKnowsDepth(DefaultDepth(display, DefaultScreen(display)))) {
    if (auto id = visualOfEightBitsAChannel(display)) {
      SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, std::to_string(*id).c_str());
    }
  }
  XCloseDisplay(display);
}

void startVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return;  // already up for the screen's size
  initVideo();
  chooseVisual();
}

// The desktop's part that windows may take, if the window system says.
std::optional<Size> usableDesktop() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return std::nullopt;
  return Size{usable.w, usable.h};
}

void stopVideo() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

}  // namespace

int SdlWindow::fittingScale(std::optional<int> asked) {
  startVideo();
  std::optional<Size> usable = usableDesktop();
  return usable ? windowScale(asked, *usable) : asked.value_or(1);
}

SdlWindow::SdlWindow(int scale, Language language, bool wholeScalesOnly)
    : windowScale_(scale), wholeScalesOnly_(wholeScalesOnly) {
  startVideo();
  usable_ = usableDesktop().value_or(Size{kWidth * scale, kHeight * scale});
  at_ = windowPlacement(scale, usable_);
  const Size size = windowSize(scale, usable_);
  window_ = SDL_CreateWindow(std::string(label(language, Label::WindowTitle)).c_str(), SDL_WINDOWPOS_CENTERED,
                             SDL_WINDOWPOS_CENTERED, size.w, size.h,
                             SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_HIDDEN);
  if (!window_) {
    std::string reason = SDL_GetError();
    stopVideo();
    throw WindowFailed("mofurican: cannot open the window: " + reason);
  }
  // Keys only: no text entry, no input method.
  SDL_StopTextInput();
  checkShowable();
  showWindow(window_);
  // The keys come to us at once: a click to give us the focus would end the game.
  SDL_RaiseWindow(window_);
  present();  // black until the game draws
}

SdlWindow::~SdlWindow() {
  SDL_FreeSurface(frame_);
  SDL_FreeSurface(shown_);
  SDL_DestroyWindow(window_);
  stopVideo();
}

// A window whose pixels SDL cannot lay out would stay black: said instead.
void SdlWindow::checkShowable() {
  if (SDL_GetWindowSurface(window_)) return;
  std::string reason = SDL_GetError();
  SDL_DestroyWindow(window_);
  stopVideo();
  throw WindowFailed("mofurican: cannot show the game on this screen (" + reason +
                     "); it needs a screen of 15 bits a pixel or more");
}

void SdlWindow::attach(Surface& screen) {
  screen_ = &screen;
  makeFrame();
}

void SdlWindow::makeFrame() {
  SDL_FreeSurface(frame_);
  SDL_FreeSurface(shown_);
  frame_ = shown_ = nullptr;
  reduction_.reset();
  whole_ = true;
  if (!screen_) return;
  frame_ = SDL_CreateRGBSurfaceWithFormat(0, screen_->width() * at_.scale, screen_->height() * at_.scale, 32,
                                          SDL_PIXELFORMAT_RGB888);
  if (!frame_ || !at_.reduced()) return;
  shown_ = SDL_CreateRGBSurfaceWithFormat(0, at_.w, at_.h, 32, SDL_PIXELFORMAT_RGB888);
  if (shown_) {
    reduction_.emplace(Size{frame_->w, frame_->h}, Size{at_.w, at_.h});
  } else {
    SDL_FreeSurface(frame_);
    frame_ = nullptr;
  }
}

bool SdlWindow::onDrawingArea(int x, int y) const { return fullscreen_ || at_.onPicture(x, y); }

bool SdlWindow::setFullscreen(bool on) {
  if (on == fullscreen_) return true;
  if (on) SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
  fullscreen_ = on;
  if (!on) {
    Size size = windowSize(windowScale_, usable_);
    SDL_SetWindowSize(window_, size.w, size.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
  whole_ = true;
  return true;
}

// The picture's place for the window's present size; a new scale needs a new
// frame, and any move a whole present.
void SdlWindow::fit(const SDL_Surface* target) {
  Placement p = fullscreen_ ? fullscreenPlacement({target->w, target->h}, wholeScalesOnly_)
                            : windowPlacement(windowScale_, usable_);
  if (p == at_) return;
  bool rescaled = p.scale != at_.scale || p.w != at_.w || p.h != at_.h;
  at_ = p;
  if (rescaled) makeFrame();
  whole_ = true;
}

void SdlWindow::present() {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target) {
    whole_ = true;  // try again, in full, next time
    return;
  }
  fit(target);
  if (whole_) {
    presentWhole(target);
    return;
  }
  if (!screen_ || !frame_) return;
  std::array<SDL_Rect, ChangedArea::kSlots> rects;
  int count = 0;
  screen_->changes().take([&](Rect r) {
    r = differing(clipTo(*screen_, r));
    if (r.empty()) return;
    if (std::optional<SDL_Rect> shown = upload(target, stage(r))) {
      rects[count++] = *shown;
      uploaded_ += uint64_t(shown->w) * shown->h;
    }
  });
  if (count > 0) SDL_UpdateWindowSurfaceRects(window_, rects.data(), count);
}

// The black window, with the screen on it once there is one.
void SdlWindow::presentWhole(SDL_Surface* target) {
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  bool complete = screen_ && frame_;
  if (complete) {
    screen_->changes().take([](Rect) {});
    complete = upload(target, stage({0, 0, screen_->width(), screen_->height()})).has_value();
  }
  whole_ = !complete || SDL_UpdateWindowSurface(window_) != 0;
  if (!whole_) uploaded_ += uint64_t(target->w) * target->h;
}

// The part of screen rectangle r whose pixels differ from what the window
// shows: redrawing a panel as it was uploads nothing.
Rect SdlWindow::differing(Rect r) const {
  int left = r.x + r.w, right = r.x - 1, top = -1, bottom = -1;
  for (int y = r.y; y < r.y + r.h; ++y) {
    const uint32_t* now = screen_->row(y);
    const auto* shown = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(frame_->pixels) +
                                                          size_t(y) * at_.scale * frame_->pitch);
    int a = r.x, b = r.x + r.w - 1;
    while (a <= b && now[a] == shown[size_t(a) * at_.scale]) ++a;
    if (a > b) continue;
    while (now[b] == shown[size_t(b) * at_.scale]) --b;
    left = std::min(left, a);
    right = std::max(right, b);
    if (top < 0) top = y;
    bottom = y;
  }
  if (top < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

// Copies screen rectangle r onto the frame, every pixel as a scale x scale
// square; returns where it landed on the frame.
SDL_Rect SdlWindow::stage(Rect r) {
  const int s = at_.scale;
  for (int y = r.y; y < r.y + r.h; ++y) {
    const uint32_t* src = screen_->row(y) + r.x;
    auto* first = reinterpret_cast<uint8_t*>(frame_->pixels) + size_t(y) * s * frame_->pitch;
    auto* dst = reinterpret_cast<uint32_t*>(first) + size_t(r.x) * s;
    for (int x = 0; x < r.w; ++x) {
      for (int k = 0; k < s; ++k) *dst++ = src[x];
    }
    for (int k = 1; k < s; ++k) {
      std::memcpy(first + size_t(k) * frame_->pitch + size_t(r.x) * s * 4, first + size_t(r.x) * s * 4,
                  size_t(r.w) * s * 4);
    }
  }
  return {r.x * s, r.y * s, r.w * s, r.h * s};
}

// Copies a frame rectangle to its place on the window, reduced when the
// picture is, converting the pixels when the window keeps another format;
// returns the part of the window that changed, or nothing.
std::optional<SDL_Rect> SdlWindow::upload(SDL_Surface* target, SDL_Rect frameRect) {
  SDL_Surface* from = frame_;
  if (reduction_) {
    Rect out = reduction_->affected({frameRect.x, frameRect.y, frameRect.w, frameRect.h});
    reduction_->apply(static_cast<const uint8_t*>(frame_->pixels), size_t(frame_->pitch),
                      static_cast<uint8_t*>(shown_->pixels), size_t(shown_->pitch), out);
    from = shown_;
    frameRect = {out.x, out.y, out.w, out.h};
  }
  SDL_Rect place{at_.left + frameRect.x, at_.top + frameRect.y, frameRect.w, frameRect.h};
  SDL_Rect window{0, 0, target->w, target->h}, shown{};
  if (SDL_BlitSurface(from, &frameRect, target, &place) != 0 || !SDL_IntersectRect(&place, &window, &shown))
    return std::nullopt;
  return shown;
}

}  // namespace mof
