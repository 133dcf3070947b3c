#pragma once
// Playing a card: the dispatcher and the eleven jobs, with the life cycle.
#include "game/Game.h"

namespace mof {

// 決定: decide, the card under the cursor played.
void Kettei(Game& g);
// Purchases.
// えさを買う: buy feed.
void EsaKau(Game& g);
// たまごを買う: buy eggs.
void TamagoKau(Game& g);
// ホロイを買う: buy horoi.
void HoroiKau(Game& g);
// Care.
// 鍛える: train.
void Kitaeru(Game& g);
// 温める: incubate.
void Atatameru(Game& g);
// 当番: feeding duty.
void Touban(Game& g);
// お休み: rest.
void Oyasumi(Game& g);
// 計画書: write the plan.
void Keikakusyo(Game& g);
// Selling and payday.
// 売る: sell.
void Uru(Game& g);
// 給料: salary.
void Kyuuryou(Game& g);
// ボーナス: the bonus.
void Bonus(Game& g);
// Life cycle.
// たまごチェック: the egg check, warm eggs hatch.
void TamagoCheck(Game& g);
// モフチェック: the growth check, grown adults put on armour.
void MofuCheck(Game& g);
// 孵化: hatching, a baby in the first empty slot.
void Fuka(Game& g);
// 鎧: armour, an armoured creature in the first empty slot.
void Yoroi(Game& g);

}  // namespace mof
