#pragma once
// The panels of the office screen. Each restores its rectangle on Display(1)
// from Display(2), draws, and copies the rectangle to Display(0).
#include "game/Game.h"

namespace mof {

// Stage panel.
void StByouga(Game& g, int PXX);
void StHyouji(Game& g);
// Company panel: funds, feed, score and day.
void KaisyaStHyouji(Game& g);
// Cards and cursor.
void CardHyouji(Game& g);
void KerHyouji(Game& g);
// Faces and the message window.
void PutFace(Game& g, int PA, int PX, int PY, int PB);
void MesHyouji(Game& g, int PA);
// The price of the creature just sold, on the field.
void ShowPrice(Game& g, int price);
// Counter roll and stamina line.
void Doram(Game& g);
void HPHyouji(Game& g);

}  // namespace mof
