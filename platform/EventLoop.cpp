/*
 * Delivers due timers and input to the handlers one at a time. Each round fires the due timers
 * first and asks for input only when none fired, telling the platform when the next timer is due.
 * The end and stop conditions are checked again after each handler.
 */
#include "platform/EventLoop.h"

namespace mof {

namespace {
// The signed difference survives the wrap of the 32-bit clock: now 0x10 and due 0xFFFFFFF0 differ
// by 32, so the timer is due.
bool reached(uint32_t now, uint32_t due) { return int32_t(now - due) >= 0; }
}  // namespace

void EventLoop::setTimer(int index, uint32_t intervalMs) {
  timers_[index].interval = intervalMs;
  timers_[index].due = pf_.ticks() + intervalMs;
}

bool EventLoop::fireDueTimers(Handlers& h, const std::function<bool()>& stopWhen) {
  bool fired = false;
  for (int i = TimerIntro; i <= kLastTimer && !pf_.endRequested() && !(stopWhen && stopWhen()); ++i) {
    Timer& t = timers_[i];
    uint32_t now = pf_.ticks();
    if (t.interval == 0 || !reached(now, t.due)) continue;
    // Set before the handler runs, so that a setTimer() for this timer inside the handler is not
    // overwritten.
    t.due = now + t.interval;
    h.onTimer(i);
    fired = true;
  }
  return fired;
}

std::optional<uint32_t> EventLoop::nextDue() const {
  std::optional<uint32_t> best;
  uint32_t now = pf_.ticks();
  for (int i = TimerIntro; i <= kLastTimer; ++i) {
    const Timer& t = timers_[i];
    if (t.interval == 0) continue;
    // Compares the time left to each, which also holds across the wrap.
    if (!best || int32_t((t.due - now) - (*best - now)) < 0) best = t.due;
  }
  return best;
}

void EventLoop::run(Handlers& h, const std::function<bool()>& stopWhen) {
  try {
    while (!pf_.endRequested() && !(stopWhen && stopWhen())) {
      if (fireDueTimers(h, stopWhen)) continue;
      std::optional<uint32_t> due = nextDue();
      std::optional<InputEvent> ev = pf_.nextInput(due);
      if (ev) {
        h.onInput(*ev);
      } else if (!due || pf_.outOfInput()) {
        break;  // nothing more will happen
      }
    }
  } catch (const QuitRequested&) {
    h.onQuitRequest();
  }
  pf_.present();
}

}  // namespace mof
