#pragma once
// The row of faces: composed on the composition buffer, and the entrance
// and exit of the working face.
#include "gfx/Redraw.h"

namespace mof {

constexpr int kPlaces = 6;  // a working place and five waiting places
constexpr int kWorkX = 64, kFaceY = 320;

// Left pixel of waiting place d (1-5).
constexpr int waitingX(int d) { return 96 * d + 128; }

// The face of JOrder(first) in the working place and the faces of those
// after it in the waiting places, each with its stamina, on Display(1).
void composeFaceRow(Game& g, int first);

// The face composed at column x, risen into its place up to row d from
// its bottom, onto the screen.
void showFaceRising(Game& g, int x, int d);
// The working face sinks out of its place.
// 従業員が沈む: the employee sinks.
void Jsizumu(Game& g);
// The row slides one place to the left.
// 従業員の流れ: the employees flow.
void Jnagare(Game& g);

}  // namespace mof
