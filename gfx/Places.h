#pragma once
// What lies under a pixel of the office screen, for the player's pointer.
#include <optional>

namespace mof {

// The card slot (0-5) at pixel (x, y): the card with half the gap on
// either side of it, as high as the cursor's frame.
std::optional<int> cardSlotAt(int x, int y);
// True on the message window.
bool onMessageWindow(int x, int y);

}  // namespace mof
