// A press of the mouse or a touch comes to the game as the keys it stands
// for; Enter is Down; a press that plays nothing is the click, if allowed.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <vector>

#include "app/PlayerInput.h"
#include "platform/headless/HeadlessPlatform.h"

namespace mof {
namespace {

constexpr int L = KeyLeft, R = KeyRight, D = KeyDown;

struct Press {
  Byte mode;
  int cursor, x, y;
  std::vector<int> keys;
};

TEST(PointerKeys, ByWhatTheScreenShows) {
  const std::vector<Press> presses = {
      {ModePlaying, 0, 100, 495, {D}},  // the card under the cursor
      {ModePlaying, 0, 54, 477, {D}},   // its frame's outer corner
      {ModePlaying, 0, 163, 517, {D}},  // half the gap to the next card
      {ModePlaying, 0, 164, 495, {R}},  // the other half
      {ModePlaying, 0, 713, 495, {R, R, R, R, R}},
      {ModePlaying, 4, 300, 500, {L, L}},
      {ModePlaying, 5, 60, 490, {L, L, L, L, L}},
      {ModePlaying, 2, 53, 495, {}},   // left of the first card
      {ModePlaying, 2, 714, 495, {}},  // right of the last
      {ModePlaying, 2, 300, 476, {}},  // above the cards
      {ModePlaying, 2, 300, 518, {}},  // below them
      {ModePlaying, 2, -5, 495, {}},   // beside the picture
      {ModePlaying, 2, 100, 210, {}},  // the message window plays nothing
      {ModeEnding, 2, 56, 190, {D}},   // the message window's corners
      {ModeEnding, 2, 232, 240, {D}},
      {ModeEnding, 2, 233, 210, {}},
      {ModeEnding, 2, 300, 495, {}},  // cards play nothing in the ending
      {ModeIntro, 0, 100, 495, {}},
      {ModeGameOver, 0, 100, 495, {}},
  };
  for (const Press& p : presses) {
    GameState st;
    st.Mode = p.mode;
    st.Cursor = Byte(p.cursor);
    EXPECT_EQ(pointerKeys(st, p.x, p.y), p.keys)
        << "mode " << int(p.mode) << " cursor " << p.cursor << " at (" << p.x << ", " << p.y << ")";
  }
}

// The real platform: a script of inputs, and the player's answers when asked.
struct Asking : HeadlessPlatform {
  std::deque<bool> answers;
  int asked = 0;
  bool confirmEnd() override {
    ++asked;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
};

InputEvent press(int x, int y) { return {InputEvent::Kind::Pointer, 0, x, y}; }

TEST(PlayerInput, HandsOnKeysAndTheClickOnlyWhenAllowed) {
  GameState st;
  st.Mode = ModePlaying;
  st.Cursor = 3;
  Asking real;
  for (InputEvent ev :
       {press(100, 495), InputEvent{InputEvent::Kind::Key, 13}, InputEvent{InputEvent::Kind::Key, KeyEsc},
        press(400, 300), press(400, 300), InputEvent{InputEvent::Kind::Click}})
    real.addStep({ev, std::nullopt});
  real.answers = {false, true};
  real.startScript(1);
  PlayerInput input(real);
  input.shows(st);
  std::vector<int> got;
  while (std::optional<InputEvent> ev = input.nextInput(std::nullopt))
    got.push_back(ev->kind == InputEvent::Kind::Click ? -1 : ev->key);
  // The press on card 0 is three Lefts; the press on the field taken back
  // is nothing; the click itself is not asked about.
  EXPECT_EQ(got, (std::vector<int>{L, L, L, D, KeyEsc, -1, -1}));
  EXPECT_EQ(real.asked, 2);
}

}  // namespace
}  // namespace mof
