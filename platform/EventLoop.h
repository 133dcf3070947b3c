#pragma once
// One thread, one handler at a time: four interval timers and the input
// queue, delivered to the game's handlers in turn.
#include <array>
#include <cstdint>
#include <functional>

#include "platform/Platform.h"

namespace mof {

// The game's four timers, Timer1 to Timer4, by what they tick for; due
// together, they tick in this order.
enum TimerId : int {
  TimerIntro = 1,  // the intro's two stages
  TimerHerd = 2,   // the creatures' next frame
  TimerHoroi = 3,  // the horoi walk on
  TimerMusic = 4,  // the music checked
};
constexpr int kLastTimer = TimerMusic;

class Handlers {
 public:
  virtual ~Handlers() = default;
  virtual void onTimer(int index) = 0;  // a TimerId
  virtual void onInput(const InputEvent& ev) = 0;
  // The window system asked the program to end.
  virtual void onQuitRequest() = 0;
};

class EventLoop {
 public:
  explicit EventLoop(Platform& pf) : pf_(pf) {}

  // Interval > 0 (re)starts timer index (a TimerId) from now; 0 stops it.
  void setTimer(int index, uint32_t intervalMs);
  uint32_t interval(int index) const { return timers_[index].interval; }

  // Runs until the game ends the program or the platform has no more input
  // to give, or until stopWhen() holds after a handler. A timer that fell
  // due during a handler ticks once afterwards, before the queued input;
  // missed ticks are not made up.
  void run(Handlers& h, const std::function<bool()>& stopWhen = nullptr);

 private:
  struct Timer {
    uint32_t interval = 0;
    uint32_t due = 0;
  };
  bool fireDueTimers(Handlers& h, const std::function<bool()>& stopWhen);
  std::optional<uint32_t> nextDue() const;

  Platform& pf_;
  std::array<Timer, kLastTimer + 1> timers_{};  // entry 0 is not used
};

}  // namespace mof
