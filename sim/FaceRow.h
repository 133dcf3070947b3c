#pragma once
// The row of faces on the composition buffer.
#include "gfx/Redraw.h"

namespace mof {

constexpr int kPlaces = 6;  // a working place and five waiting places
constexpr int kWorkX = 64, kFaceY = 320;

// Left pixel of waiting place d (1-5).
constexpr int waitingX(int d) { return 96 * d + 128; }

// The face of JOrder(first) in the working place and the faces of those
// after it in the waiting places, each with its stamina, on Display(1).
void composeFaceRow(Game& g, int first);

}  // namespace mof
