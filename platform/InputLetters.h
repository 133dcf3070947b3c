#pragma once
// The letters of inputs in traces, key scripts and records: L R U D E X C.
#include <optional>

#include "platform/Platform.h"

namespace mof {

// Left, Right, Up, Down, Esc, any other key (X) or the click (C).
char inputLetter(const InputEvent& ev);
// The input a letter stands for (X: the space key); nothing for another letter.
std::optional<InputEvent> inputOfLetter(char letter);

}  // namespace mof
