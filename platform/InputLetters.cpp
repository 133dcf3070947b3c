/*
 * Translates between inputs and the letters that stand for them. Arrows, Esc, the space key and
 * the click survive the way there and back, while other keys come back as the space key.
 */
#include "platform/InputLetters.h"

namespace mof {

char inputLetter(const InputEvent& ev) {
  // A click is told by its kind, before its key is looked at.
  if (ev.kind == InputEvent::Kind::Click) return 'C';
  switch (ev.key) {
    case KeyLeft:
      return 'L';
    case KeyRight:
      return 'R';
    case KeyUp:
      return 'U';
    case KeyDown:
      return 'D';
    case KeyEsc:
      return 'E';
    default:
      return 'X';
  }
}

std::optional<InputEvent> inputOfLetter(char letter) {
  switch (letter) {
    case 'L':
      return InputEvent{InputEvent::Kind::Key, KeyLeft};
    case 'R':
      return InputEvent{InputEvent::Kind::Key, KeyRight};
    case 'U':
      return InputEvent{InputEvent::Kind::Key, KeyUp};
    case 'D':
      return InputEvent{InputEvent::Kind::Key, KeyDown};
    case 'E':
      return InputEvent{InputEvent::Kind::Key, KeyEsc};
    case 'X':
      return InputEvent{InputEvent::Kind::Key, KeySpace};
    case 'C':
      return InputEvent{InputEvent::Kind::Click, 0};
    // Lower-case letters end here too.
    default:
      return std::nullopt;
  }
}

}  // namespace mof
