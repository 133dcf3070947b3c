#pragma once
// Playing a card: the dispatcher and the eleven jobs, with the life cycle.
#include "game/Game.h"

namespace mof {

void Kettei(Game& g);
// Purchases.
void EsaKau(Game& g);
void TamagoKau(Game& g);
void HoroiKau(Game& g);
// Care.
void Kitaeru(Game& g);
void Atatameru(Game& g);
void Touban(Game& g);
void Oyasumi(Game& g);
void Keikakusyo(Game& g);
// Selling and payday.
void Uru(Game& g);
void Kyuuryou(Game& g);
void Bonus(Game& g);
// Life cycle.
void TamagoCheck(Game& g);
void MofuCheck(Game& g);
void Fuka(Game& g);
void Yoroi(Game& g);

}  // namespace mof
