#pragma once
// The base layer of the office screen: outer frame, floor and windows.
#include "game/Game.h"

namespace mof {

void Dodai(Game& g);
void MakeWaku(Game& g, int PX, int PY, int PXX, int PYY);

}  // namespace mof
