#pragma once
// The field animation: stage sprites every 600 ms, horoi every 200 ms.
#include "gfx/Game.h"

namespace mof {

void PutMofu(Game& g, int PA);
void PutHoroi(Game& g, int PA);
void HoroiChip(Game& g, int PB, int PX, int PY);
void Timer2_Timer(Game& g);
void Timer3_Timer(Game& g);

}  // namespace mof
