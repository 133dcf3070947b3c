#pragma once
// The start-up frames drawn into the built-in pictures.
#include "game/Game.h"

namespace mof {

// The graded ring frame of the seven faces.
// 顔の枠: the faces' frames.
void MakeFaceWaku(Game& g);
// The two-line brown frame of the eleven card plates.
// 計画の枠: the plan's frames, on the card plates.
void MakeKeikakuWaku(Game& g);

}  // namespace mof
