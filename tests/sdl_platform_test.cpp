// The real platform, on SDL's window-less video driver: what reaches the
// window, what reaches the game, and how long a wait lasts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "base/Surface.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlPlatform.h"
#include "tests/support/SdlEvents.h"

namespace mof {
namespace {

using namespace test;

class SdlPlatformTest : public OnDummyDrivers {};

// SDL's own keyboard map is there once its video is up.
class SdlKeys : public SdlPlatformTest {
 protected:
  // No SdlPlatform is made in these tests, so the fixture starts video itself. SDL counts
  // subsystem starts, so each one needs its matching quit in TearDown.
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Fills in only the scancode and the symbol and leaves the modifiers at zero. The symbol is looked
// up in SDL's current keyboard map, so call this after SetUp has started video.
SDL_Keysym keyOf(SDL_Scancode sc) {
  SDL_Keysym k{};
  k.scancode = sc;
  k.sym = SDL_GetKeyFromScancode(sc);
  return k;
}

TEST_F(SdlKeys, GameKeysLettersAndDigits) {
  struct Case {
    SDL_Scancode sc;
    int code;
  };
  // Letters are expected as capitals although SDL's own symbol for them is the small letter: the A
  // key has symbol 97 and must give 65.
  for (Case c : {Case{SDL_SCANCODE_ESCAPE, 27}, Case{SDL_SCANCODE_LEFT, 37}, Case{SDL_SCANCODE_UP, 38},
                 Case{SDL_SCANCODE_RIGHT, 39}, Case{SDL_SCANCODE_DOWN, 40}, Case{SDL_SCANCODE_SPACE, 32},
                 Case{SDL_SCANCODE_RETURN, 13}, Case{SDL_SCANCODE_A, 'A'}, Case{SDL_SCANCODE_Z, 'Z'},
                 Case{SDL_SCANCODE_0, '0'}, Case{SDL_SCANCODE_9, '9'}}) {
    EXPECT_EQ(keyCodeOf(keyOf(c.sc)), c.code) << SDL_GetScancodeName(c.sc);
  }
}

TEST_F(SdlKeys, EveryOtherKeyHasACodeOfItsOwn) {
  // These keys are left out of the check, so they may share a code with their counterpart, as
  // keypad Enter may with Return.
  const std::set<SDL_Keycode> twins = {SDLK_RSHIFT, SDLK_RCTRL, SDLK_RALT, SDLK_KP_ENTER};
  std::set<int> seen;
  // Scancode 0 is SDL's unknown key, so the walk starts at 1. Numbers to which the keyboard map
  // gives no symbol are skipped below.
  for (int sc = 1; sc < SDL_NUM_SCANCODES; ++sc) {
    SDL_Keysym k = keyOf(SDL_Scancode(sc));
    if (k.sym == SDLK_UNKNOWN || twins.count(k.sym)) continue;
    int code = keyCodeOf(k);
    EXPECT_GT(code, 0);
    // The insert fails when an earlier key already had this code; the message names the later key
    // of the pair.
    EXPECT_TRUE(seen.insert(code).second) << SDL_GetScancodeName(SDL_Scancode(sc)) << " shares " << code;
  }
}

TEST(InputQueue, KeepsOrderAndDropsWhatDoesNotFit) {
  InputQueue q;
  for (int round = 0; round < 3; ++round) {  // wraps around the ring
    // Five more than fit: the newest are refused and the oldest stay, so the pops below must give
    // 0 up to kCapacity - 1 without a gap.
    for (size_t i = 0; i < InputQueue::kCapacity + 5; ++i) q.push({InputEvent::Kind::Key, int(i)});
    for (size_t i = 0; i < InputQueue::kCapacity; ++i) ASSERT_EQ(q.pop()->key, int(i));
    EXPECT_TRUE(q.empty());
    EXPECT_FALSE(q.pop());
    // A full queue that has been emptied must accept input again. This extra one also makes each
    // round take in kCapacity + 1 events, not just one full load.
    q.push({InputEvent::Kind::Click, 0});
    EXPECT_EQ(q.pop()->kind, InputEvent::Kind::Click);
  }
}

void pushKeyUp(SDL_Keycode sym) {
  SDL_Event e{};
  e.type = SDL_KEYUP;
  e.key.keysym.sym = sym;
  SDL_PushEvent(&e);
}

void pushQuit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

TEST_F(SdlPlatformTest, InputDuringAWaitComesAfterwardsInOrder) {
  SdlPlatform pf;
  pushKey(SDLK_RIGHT);
  pushKeyUp(SDLK_RIGHT);
  pushKey(SDLK_DOWN);
  pushKey(SDLK_DOWN, KMOD_NONE, true);  // held down: repeats count
  pushClick(400, 300, SDL_BUTTON_RIGHT);
  pushKey(SDLK_ESCAPE);
  // All six events are already waiting in SDL when the wait begins; it must keep the inputs for
  // the drain that follows, not lose them.
  pf.waitPast(pf.ticks(), 5);
  std::vector<InputEvent> got = drain(pf);
  // Six events go in and five inputs come out, because letting go of the right arrow is not an
  // input.
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[0].key, KeyRight);
  EXPECT_EQ(got[1].key, KeyDown);
  EXPECT_EQ(got[2].key, KeyDown);
  EXPECT_EQ(got[3].kind, InputEvent::Kind::Pointer);
  EXPECT_EQ(got[3].x, 400 - 16);  // the visible surface's pixel
  EXPECT_EQ(got[3].y, 300 - 12);
  EXPECT_EQ(got[4].key, KeyEsc);
}

TEST_F(SdlPlatformTest, ClicksCountOnTheDrawingAreaOnly) {
  struct Case {
    int scale, x, y;
    bool counts;
  };
  // At scale 1 the drawing area runs from (16, 12) to (16 + 768 - 1, 12 + 576 - 1) = (783, 587).
  // The cases take the last pixel inside and the first one outside on each side.
  for (Case c : {Case{1, 16, 12, true}, Case{1, 783, 587, true}, Case{1, 15, 300, false},
                 Case{1, 784, 300, false}, Case{1, 400, 11, false}, Case{1, 400, 588, false},
                 // The dummy desktop is 1024 x 768: larger windows are reduced to it,
                 // the picture to 984 x 738 at (20, 15).
                 Case{2, 20, 15, true}, Case{2, 19, 100, false}, Case{2, 1003, 752, true},
                 Case{2, 1004, 752, false}, Case{3, 400, 300, true}}) {
    SdlPlatform pf(c.scale);
    pushClick(c.x, c.y);
    std::vector<InputEvent> got = drain(pf);
    ASSERT_EQ(got.size(), c.counts ? 1u : 0u) << c.scale << ": " << c.x << "," << c.y;
    if (c.counts) {
      // Whatever the scale, a click is reported in pixels of the 768 x 576 surface, not of the
      // window.
      EXPECT_TRUE(got[0].x >= 0 && got[0].x < 768 && got[0].y >= 0 && got[0].y < 576) << c.x << "," << c.y;
    }
  }
}

TEST_F(SdlPlatformTest, AQuitRequestEndsAWaitOnce) {
  SdlPlatform pf;
  pushQuit();
  uint32_t start = pf.ticks();
  EXPECT_THROW(pf.waitPast(start, 2000), QuitRequested);
  // Half of the 2000 asked for: enough room for a slow machine, yet it still shows that the wait
  // was cut short.
  EXPECT_LT(uint32_t(pf.ticks() - start), 1000u);
  pushQuit();
  // The first request has already been thrown, so a second one must pass quietly through both this
  // wait and the drain after it.
  EXPECT_NO_THROW(pf.waitPast(pf.ticks(), 1));
  EXPECT_NO_THROW(drain(pf));
}

TEST_F(SdlPlatformTest, AQuitRequestEndsTheWaitForInput) {
  SdlPlatform pf;
  pushKey(SDLK_LEFT);
  pushQuit();
  // There is no deadline here, and the key was queued before the quit. The request still wins:
  // returning the key would fail the test.
  EXPECT_THROW(pf.nextInput(std::nullopt), QuitRequested);
}

TEST_F(SdlPlatformTest, WaitsLastMoreThanTheirMilliseconds) {
  SdlPlatform pf;
  for (uint32_t ms : {0u, 1u, 2u, 3u, 7u, 20u}) {
    for (int i = 0; i < 5; ++i) {
      uint32_t start = pf.ticks();
      pf.waitPast(start, ms);
      // Strictly more, because the clock counts whole milliseconds and the start may fall late
      // within one. A wait of 7 from tick 100 may end at 108 at the earliest, and a wait of 0
      // still lasts until the next tick.
      EXPECT_GT(uint32_t(pf.ticks() - start), ms);
    }
  }
  // A start ahead of the clock counts as long past (the difference is
  // unsigned): no wait for the clock to catch up.
  uint32_t before = pf.ticks();
  // Now minus start is about 2^32 - 5000, far above 20, so the wait is over at once. Catching up
  // with the clock would take some 5020 ms, well past the limit checked below.
  pf.waitPast(before + 5000, 20);
  EXPECT_LT(uint32_t(pf.ticks() - before), 2500u);
}

TEST_F(SdlPlatformTest, WaitingForInputEndsAtTheDeadline) {
  SdlPlatform pf;
  uint32_t deadline = pf.ticks() + 15;
  EXPECT_FALSE(pf.nextInput(deadline));
  // The difference is read as signed, so the comparison also holds when the tick counter wraps
  // around between the two readings.
  EXPECT_GE(int32_t(pf.ticks() - deadline), 0);
}

TEST_F(SdlPlatformTest, PresentsTheChangedRectanglesAtTheirPlace) {
  {
    const int scale = 1;
    SdlPlatform pf(scale);
    Surface screen(768, 576);
    screen.trackChanges();
    pf.attachScreen(screen);
    screen.setPixel(0, 0, 0x123456);
    screen.setPixel(767, 575, 0x654321);
    pf.present();  // the first present shows everything
    SDL_Window* w = pf.sdlWindow();
    // Surface pixel (0, 0) lands at (16, 12) in the window and (767, 575) at (783, 587). The
    // neighbours just outside must stay black.
    EXPECT_EQ(shown(w, 16 * scale, 12 * scale), 0x123456u);
    EXPECT_EQ(shown(w, 16 * scale + scale - 1, 12 * scale + scale - 1), 0x123456u);
    EXPECT_EQ(shown(w, 784 * scale - 1, 588 * scale - 1), 0x654321u);
    EXPECT_EQ(shown(w, 16 * scale - 1, 12 * scale), 0u);
    EXPECT_EQ(shown(w, 784 * scale, 588 * scale - 1), 0u);

    screen.setPixel(100, 50, 0xff0000);
    screen.changed({100, 50, 1, 1});
    screen.setPixel(300, 200, 0x00ff00);  // not marked: stays unseen
    pf.present();
    EXPECT_EQ(shown(w, (16 + 100) * scale, (12 + 50) * scale), 0xff0000u);
    EXPECT_EQ(shown(w, (16 + 300) * scale, (12 + 200) * scale), 0u);

    SDL_Event expose{};
    expose.type = SDL_WINDOWEVENT;
    expose.window.event = SDL_WINDOWEVENT_EXPOSED;
    expose.window.windowID = SDL_GetWindowID(w);
    SDL_PushEvent(&expose);
    // The wait is what handles the expose event, even at 0 ms. The whole picture is then shown
    // again, which brings out the pixel that was never marked.
    pf.waitPast(pf.ticks(), 0);
    EXPECT_EQ(shown(w, (16 + 300) * scale, (12 + 200) * scale), 0x00ff00u);
  }
}

TEST_F(SdlPlatformTest, UploadsOnlyThePixelsThatDiffer) {
  {
    const int scale = 1;
    SdlPlatform pf(scale);
    Surface screen(768, 576);
    screen.trackChanges();
    pf.attachScreen(screen);
    // The first present uploads the full picture, so it has to be over before the counting starts.
    pf.present();
    uint64_t before = pf.window().uploadedPixels();
    fillBox(screen, 100, 100, 199, 149, Rgb{10, 20, 30});
    pf.present();
    // The counter only adds up, so each step looks at the difference: 100 x 50 = 5000 pixels here.
    EXPECT_EQ(pf.window().uploadedPixels() - before, 100u * 50 * scale * scale);
    before = pf.window().uploadedPixels();
    fillBox(screen, 100, 100, 199, 149, Rgb{10, 20, 30});  // the same again
    pf.present();
    // Drawing the same colours again costs nothing: what counts is whether pixels differ from
    // those shown, not whether they were drawn.
    EXPECT_EQ(pf.window().uploadedPixels(), before);
    screen.setPixel(150, 120, 0xffffff);
    screen.changed({50, 50, 300, 300});  // a large area in which one pixel changed
    pf.present();
    EXPECT_EQ(pf.window().uploadedPixels() - before, uint64_t(scale * scale));
    EXPECT_EQ(shown(pf.sdlWindow(), (16 + 150) * scale, (12 + 120) * scale), 0xffffffu);
    EXPECT_EQ(shown(pf.sdlWindow(), (16 + 100) * scale, (12 + 100) * scale), 0x0a141eu);
  }
}

// The dummy desktop is 1024 x 768: a window of scale 2 is reduced to it,
// the picture to 984 x 738 at (20, 15), and what is uploaded stays inside.
TEST_F(SdlPlatformTest, AWindowLargerThanTheDesktopIsReducedToFitIt) {
  SdlPlatform pf(2);
  int ww = 0, wh = 0;
  SDL_GetWindowSize(pf.sdlWindow(), &ww, &wh);
  EXPECT_EQ(ww, 1024);
  EXPECT_EQ(wh, 768);
  Surface screen(768, 576);
  screen.trackChanges();
  fillBox(screen, 0, 0, 767, 575, Rgb{200, 100, 50});
  pf.attachScreen(screen);
  pf.present();
  SDL_Window* w = pf.sdlWindow();
  EXPECT_EQ(shown(w, 20, 15), 0xc86432u);
  // The last pixel of the picture: 20 + 984 - 1 = 1003 and 15 + 738 - 1 = 752. The two checks
  // after it look at the border just left of the picture and just below it.
  EXPECT_EQ(shown(w, 1003, 752), 0xc86432u);
  EXPECT_EQ(shown(w, 19, 400), 0u);
  EXPECT_EQ(shown(w, 500, 753), 0u);
  uint64_t before = pf.window().uploadedPixels();
  fillBox(screen, 100, 100, 199, 149, Rgb{10, 20, 30});
  pf.present();
  // 100 x 50 pixels become about 128 x 64, with a blended edge around.
  uint64_t uploaded = pf.window().uploadedPixels() - before;
  // The bounds are 8192 and 8580 pixels: the enlarged box itself, and the same with one more pixel
  // on every side.
  EXPECT_GE(uploaded, 128u * 64);
  EXPECT_LE(uploaded, 130u * 66);
  // Surface point (150, 120) is inside the box and shows at (212, 168). Point (250, 120), at (340,
  // 168), is outside and keeps the first colour. Multiplying before dividing keeps the rounding
  // below one pixel.
  EXPECT_EQ(shown(w, 20 + 150 * 984 / 768, 15 + 120 * 738 / 576), 0x0a141eu);
  EXPECT_EQ(shown(w, 20 + 250 * 984 / 768, 15 + 120 * 738 / 576), 0xc86432u);
}

}  // namespace
}  // namespace mof
