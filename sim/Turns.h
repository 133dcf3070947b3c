#pragma once
// Turns, days and the arrival order; the faces coming and going; the end.
#include "game/Game.h"

namespace mof {

// 次の従業員: the next employee.
void NextJ(Game& g);
void NewFace(Game& g);
void Swap(Game& g, int PA, int PB);
// The ending's script is the president's message table: line 0 comes with
// GameEnd, each Down shows the next (EndStep); before line 10 the logo rises,
// and once line 14 has been shown the program ends.
constexpr int kFirstClosingLine = 0, kLogoLine = 10, kLastClosingLine = 14;

// Bankruptcy and the ending's set-up.
void GameOver(Game& g);
void GameEnd(Game& g);

}  // namespace mof
