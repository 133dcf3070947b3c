#pragma once
// The start-up frames drawn into the built-in pictures.
#include "game/Game.h"

namespace mof {

// The graded ring frame of the seven faces.
void MakeFaceWaku(Game& g);
// The two-line brown frame of the eleven card plates.
void MakeKeikakuWaku(Game& g);

}  // namespace mof
