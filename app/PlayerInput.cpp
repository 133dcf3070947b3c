#include "app/PlayerInput.h"

#include <cstdlib>

#include "gfx/Places.h"

namespace mof {

namespace {
constexpr int kEnter = 13;
}  // namespace

std::vector<int> pointerKeys(const GameState& st, int x, int y) {
  if (st.Mode == ModeEnding && onMessageWindow(x, y)) return {KeyDown};
  if (st.Mode != ModePlaying) return {};
  const std::optional<int> slot = cardSlotAt(x, y);
  if (!slot) return {};
  const int step = *slot - st.Cursor;
  if (step == 0) return {KeyDown};
  return std::vector<int>(size_t(std::abs(step)), step < 0 ? KeyLeft : KeyRight);
}

// The keys of one press come one by one, each handled before the next, as
// if typed.
std::optional<InputEvent> PlayerInput::nextInput(std::optional<uint32_t> deadline) {
  for (;;) {
    if (!pending_.empty()) {
      InputEvent next = pending_.front();
      pending_.pop_front();
      return next;
    }
    std::optional<InputEvent> ev = real_.nextInput(deadline);
    if (!ev && real_.endRequested()) requestEnd();  // the page ends the game to start another
    if (!ev || ev->kind == InputEvent::Kind::Click) return ev;
    if (ev->kind == InputEvent::Kind::Key)
      return InputEvent{InputEvent::Kind::Key, ev->key == kEnter ? int(KeyDown) : ev->key};
    const std::vector<int> keys = st_ ? pointerKeys(*st_, ev->x, ev->y) : std::vector<int>{};
    for (int key : keys) pending_.push_back({InputEvent::Kind::Key, key});
    if (keys.empty() && confirmEnd()) return InputEvent{InputEvent::Kind::Click};
  }
}

}  // namespace mof
