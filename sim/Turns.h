#pragma once
// Turns, days and the arrival order; the faces coming and going; the end.
#include "game/Game.h"

namespace mof {

void NextJ(Game& g);
void NewFace(Game& g);
void Swap(Game& g, int PA, int PB);
// Bankruptcy and the ending's set-up.
void GameOver(Game& g);
void GameEnd(Game& g);

}  // namespace mof
