#pragma once
// A record watched in the window: the record's clock let pass in real time
// at the speed the player picks (1, 2, 4 or 8 times), paused and resumed
// with Space, until the player takes over with T or leaves with Esc. No
// other key or click reaches the game while it is watched.
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Platform.h"

namespace mof {

struct WatchState {
  int speed = 1;
  bool paused = false;
  bool atEnd = false;  // the record has no more to show
  bool live = false;   // the player has taken over
};

class WatchPace {
 public:
  // Behind by more than this, the watch goes on from where it is rather
  // than hurrying to catch up.
  static constexpr uint32_t kMaxLagMs = 250;

  explicit WatchPace(Platform& real) : real_(real) {}

  // Lets the record's clock go from `from` to `to` in real time, reading the
  // player's keys meanwhile: nothing once it got there, or the record's
  // clock when the player took over. Esc or the window's close throw
  // QuitRequested.
  std::optional<uint32_t> pass(uint32_t from, uint32_t to);
  // At the record's end: returns when the player takes over.
  void atEnd();

  const WatchState& state() const { return state_; }
  // Called on each change of the state.
  std::function<void(const WatchState&)> onChange;

 private:
  enum class Ask { Nothing, TakeOver };
  Ask take(const InputEvent& ev, uint32_t from, uint32_t to);
  // The record's clock now, kept within [from, to].
  uint32_t position(uint32_t from, uint32_t to);
  void rebase(uint32_t at);
  void changed();

  Platform& real_;
  WatchState state_;
  bool started_ = false;
  uint32_t realBase_ = 0, recordBase_ = 0;
};

}  // namespace mof
