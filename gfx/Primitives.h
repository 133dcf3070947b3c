#pragma once
// Text and tile primitives on the Display surfaces.
#include <string_view>

#include "game/Game.h"

namespace mof {

// Text style of Display(PA): PB points, bold when PC = 1, colour PL.
// 文字種: the kind of letters.
void MojiSyu(Game& g, int PA, int PB, int PC, Rgb PL);
// Writes PS with the top-left of its line box at (PX, PY) on Display(PA).
void Locate(Game& g, int PA, int PX, int PY, std::string_view PS);
// Numbers: a leading blank when not negative.
void Locate(Game& g, int PA, int PX, int PY, long PS);
// Cell PB of the sprite sheet onto tile (PX, PY) of Display(PA).
void PutChip(Game& g, int PA, int PX, int PY, int PB);
// The whole of Display(PA) onto Display(PB).
// つなぎ: join one surface onto another.
void Tunagi(Game& g, int PA, int PB);
// The hatching of three window interiors on Display(2).
// 影: shade.
void Kage(Game& g);

// The number form of the text output: " 3000", "-50".
std::string numberText(long v);

}  // namespace mof
