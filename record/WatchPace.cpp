/*
 * Maps the record's clock onto real time and reads the player's keys while it runs. Record time
 * recordBase_ matches real time realBase_, and the speed scales what follows. A key that changes
 * the pace first moves this pair to the present, so the time already shown is untouched. pass
 * covers one span of the record, and atEnd waits for the take-over.
 */
#include "record/WatchPace.h"

namespace mof {

namespace {

constexpr int kTakeOverKey = 'T';
constexpr int kKeypadDigits = 96;  // the keypad's 0; its 1 to 9 follow

// The speed a digit key asks for (1, 2, 4, 8, also on the keypad); 0 for
// any other key.
int speedOf(int key) {
  if (key >= kKeypadDigits && key <= kKeypadDigits + 9) key = '0' + (key - kKeypadDigits);
  return key == '1' || key == '2' || key == '4' || key == '8' ? key - '0' : 0;
}

// The signed differences keep the order right when the 32-bit clock wraps past 0.
uint32_t within(uint32_t t, uint32_t from, uint32_t to) {
  if (int32_t(t - from) < 0) return from;
  if (int32_t(t - to) > 0) return to;
  return t;
}

}  // namespace

void WatchPace::changed() {
  if (onChange) onChange(state_);
}

void WatchPace::rebase(uint32_t at) {
  realBase_ = real_.ticks();
  recordBase_ = at;
}

uint32_t WatchPace::position(uint32_t from, uint32_t to) {
  if (state_.paused) return within(recordBase_, from, to);
  return within(recordBase_ + (real_.ticks() - realBase_) * uint32_t(state_.speed), from, to);
}

WatchPace::Ask WatchPace::take(const InputEvent& ev, uint32_t from, uint32_t to) {
  if (ev.kind != InputEvent::Kind::Key) return Ask::Nothing;
  if (ev.key == KeyEsc) throw QuitRequested{};
  if (ev.key == kTakeOverKey) return Ask::TakeOver;
  const int speed = speedOf(ev.key);
  if (state_.atEnd || (ev.key != KeySpace && (speed == 0 || speed == state_.speed))) return Ask::Nothing;
  // Must come before the change, since position still needs the old speed and pause state.
  rebase(position(from, to));
  if (ev.key == KeySpace) {
    state_.paused = !state_.paused;
  } else {
    state_.speed = speed;
  }
  changed();
  return Ask::Nothing;
}

std::optional<uint32_t> WatchPace::pass(uint32_t from, uint32_t to) {
  const auto dueOf = [this](uint32_t t) {
    const uint32_t speed = uint32_t(state_.speed);
    // Rounds up so that the wait is not cut short: 10 ms of record at speed 4 are due after 3 real
    // ms, not 2. That makes 12 ms of record, which position cuts back to 10.
    return realBase_ + (t - recordBase_ + speed - 1) / speed;
  };
  if (!started_ || (!state_.paused && int32_t(real_.ticks() - dueOf(from)) > int32_t(kMaxLagMs))) {
    if (!started_) changed();
    started_ = true;
    rebase(from);
  }
  for (;;) {
    std::optional<InputEvent> ev =
        real_.nextInput(state_.paused ? std::nullopt : std::optional<uint32_t>(dueOf(to)));
    if (!ev) return std::nullopt;
    if (take(*ev, from, to) == Ask::TakeOver) {
      state_.live = true;
      changed();
      return position(from, to);
    }
  }
}

void WatchPace::atEnd() {
  state_.atEnd = true;
  state_.paused = false;
  changed();
  while (!state_.live) {
    std::optional<InputEvent> ev = real_.nextInput(std::nullopt);
    if (ev && take(*ev, recordBase_, recordBase_) == Ask::TakeOver) state_.live = true;
  }
  changed();
}

}  // namespace mof
