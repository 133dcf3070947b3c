#pragma once
// The player's input as the rules know it. Enter is Down; a press of the
// mouse or a touch is the keys it stands for by what the screen shows, so
// the rules, the trace and the game's record only ever see Left, Right,
// Down and the click.
#include <deque>
#include <vector>

#include "platform/Platform.h"
#include "state/GameState.h"

namespace mof {

// The keys a press at pixel (x, y) stands for: while playing, on a card,
// the moves to it, or Down when the cursor is on it already; in the ending,
// on the message window, Down. None: the press plays nothing.
std::vector<int> pointerKeys(const GameState& st, int x, int y);

// The real platform with its input translated; a press that plays nothing
// is the click once the platform agrees (the page asks), else it is gone.
class PlayerInput : public Platform {
 public:
  explicit PlayerInput(Platform& real) : real_(real) {}
  // The game whose screen the presses fall on; until then a press plays
  // nothing.
  void shows(const GameState& st) { st_ = &st; }

  std::optional<InputEvent> nextInput(std::optional<uint32_t> deadline) override;

  uint32_t ticks() override { return real_.ticks(); }
  void waitPast(uint32_t start, uint32_t ms) override { real_.waitPast(start, ms); }
  void present() override { real_.present(); }
  void attachScreen(Surface& screen) override { real_.attachScreen(screen); }
  Pixels pixels() const override { return real_.pixels(); }
  EffectPlayer& effects() override { return real_.effects(); }
  MediaCommands& media() override { return real_.media(); }
  std::string programFolder() override { return real_.programFolder(); }
  bool outOfInput() const override { return pending_.empty() && real_.outOfInput(); }
  void said(const std::array<std::string, 2>& lines) override { real_.said(lines); }
  bool confirmEnd() override { return real_.confirmEnd(); }

 private:
  Platform& real_;
  const GameState* st_ = nullptr;
  std::deque<InputEvent> pending_;  // the rest of a press's keys
};

}  // namespace mof
