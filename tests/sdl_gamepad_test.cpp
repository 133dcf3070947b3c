// Gamepads on the real platform, without hardware: SDL's virtual joystick,
// seen as a game controller. Its d-pad, stick and buttons reach the game as
// the keys they stand for; a day of cards played with it leaves the trace
// the headless runner leaves for the same keys.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ReadyGame.h"
#include "app/Trace.h"
#include "platform/comforts/DesktopPlatform.h"
#include "platform/posix/ProgramFolder.h"
#include "tests/support/SdlEvents.h"

namespace mof {
namespace {

using Gamepad = test::OnDummyDrivers;

// A pad plugged in for as long as this lives.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    stick_ = SDL_JoystickOpen(index_);
  }
  ~VirtualPad() { unplug(); }
  bool plugged() const { return stick_ != nullptr; }
  void unplug() {
    if (!stick_) return;
    SDL_JoystickClose(stick_);
    SDL_JoystickDetachVirtual(index_);
    stick_ = nullptr;
  }
  // Down and up again, each seen by SDL.
  void press(SDL_GameControllerButton b) {
    pulse([&](int v) { SDL_JoystickSetVirtualButton(stick_, b, Uint8(v)); }, 1);
  }
  // Out to value, and back to the middle.
  void push(SDL_GameControllerAxis a, int value) {
    pulse([&](int v) { SDL_JoystickSetVirtualAxis(stick_, a, Sint16(v)); }, value);
  }

 private:
  template <class Set>
  void pulse(Set set, int on) {
    set(on);
    SDL_JoystickUpdate();
    set(0);
    SDL_JoystickUpdate();
  }
  int index_ = -1;
  SDL_Joystick* stick_ = nullptr;
};

std::string lettersOf(SdlPlatform& pf) {
  std::string got;
  while (auto ev = pf.nextInput(pf.ticks() + 20)) got += inputLetter(*ev);
  return got;
}

// Six cards and a farewell, with every way the pad has of saying each key;
// the other buttons and sticks say nothing.
void playDayWith(VirtualPad& pad) {
  const SDL_GameControllerAxis stick = SDL_CONTROLLER_AXIS_LEFTX;
  pad.press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  pad.press(SDL_CONTROLLER_BUTTON_A);
  pad.push(stick, 32767);
  pad.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  pad.push(stick, 20000);
  pad.press(SDL_CONTROLLER_BUTTON_A);
  pad.press(SDL_CONTROLLER_BUTTON_B);
  pad.press(SDL_CONTROLLER_BUTTON_START);
  pad.push(SDL_CONTROLLER_AXIS_LEFTY, 32767);
  pad.push(SDL_CONTROLLER_AXIS_RIGHTX, -32768);
  pad.push(stick, 12000);  // not far enough
  pad.press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  pad.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  pad.push(stick, 32767);
  pad.press(SDL_CONTROLLER_BUTTON_A);
  for (int i = 0; i < 5; ++i) pad.push(stick, -32768);
  pad.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  pad.press(SDL_CONTROLLER_BUTTON_BACK);
}
// The same in the runner's letters.
constexpr const char* kDayKeys = "RDRDRDRDRD5LDE";

TEST_F(Gamepad, ItsPressesAreTheGamesKeys) {
  DesktopPlatform pf;
  VirtualPad pad;
  ASSERT_TRUE(pad.plugged()) << SDL_GetError();
  EXPECT_EQ(lettersOf(pf), "");  // plugged in: opened
  playDayWith(pad);
  EXPECT_EQ(lettersOf(pf), "RDRDRDRDRDLLLLLDE");
}

TEST_F(Gamepad, PadsComeAndGoWhileTheGameRuns) {
  DesktopPlatform pf;
  {
    VirtualPad first;
    lettersOf(pf);
    first.press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(lettersOf(pf), "L");
    first.unplug();
    EXPECT_EQ(lettersOf(pf), "");
  }
  VirtualPad second;
  VirtualPad third;
  lettersOf(pf);
  second.press(SDL_CONTROLLER_BUTTON_A);
  third.press(SDL_CONTROLLER_BUTTON_BACK);
  EXPECT_EQ(lettersOf(pf), "DE");
}

// The runner's trace for keys, without the times (virtual there, real here).
std::vector<std::string> withoutTimes(const std::string& trace) {
  std::vector<std::string> lines;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    size_t t = line.find(",\"t\":"), end = line.find(',', t + 1);
    lines.push_back(line.erase(t, end - t));
  }
  return lines;
}

std::string runnerTrace(const std::string& keys) {
  std::string command =
      programFolderOfExecutable() + "../mofurican-headless --random 0.5 --trace - --keys " + keys;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(popen(command.c_str(), "r"), &pclose);
  std::string text;
  char buf[4096];
  for (size_t n; out && (n = std::fread(buf, 1, sizeof buf, out.get())) > 0;) text.append(buf, n);
  return text;
}

TEST_F(Gamepad, ADayOfCardsLeavesTheRunnersTrace) {
  DesktopPlatform pf;
  VirtualPad pad;
  std::unique_ptr<TextRenderer> text = TextRenderer::open();
  ReadyGame game(pf, *text, {{}, 0.5});
  std::ostringstream trace;
  TracedApp traced(game.app, game.g, &trace);
  traced.onOfficeReady = [&pad] { playDayWith(pad); };
  game.run(traced);
  std::vector<std::string> real = withoutTimes(trace.str()), runner = withoutTimes(runnerTrace(kDayKeys));
  ASSERT_EQ(real.size(), 18u);  // the start, 17 inputs
  EXPECT_EQ(real, runner);
  EXPECT_NE(real.back().find("\"Day\":2"), std::string::npos) << real.back();
  EXPECT_NE(real.back().find("\"ended\":true"), std::string::npos) << real.back();
}

}  // namespace
}  // namespace mof
