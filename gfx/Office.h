#pragma once
// The base layer of the office screen: outer frame, floor and windows.
#include "game/Game.h"

namespace mof {

// 土台: the groundwork, outer frame and floor.
void Dodai(Game& g);
// 枠を作る: make a window's frame, tiles (PX, PY) to (PXX, PYY).
void MakeWaku(Game& g, int PX, int PY, int PXX, int PYY);

}  // namespace mof
