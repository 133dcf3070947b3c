#pragma once
// The panels of the office screen. Each restores its rectangle on Display(1)
// from Display(2), draws, and copies the rectangle to Display(0).
#include "game/Game.h"

namespace mof {

// Stage panel.
// ステータス描画: draw the line of stage PXX.
void StByouga(Game& g, int PXX);
// ステータス表示: show every stage's line.
void StHyouji(Game& g);
// Company panel: funds, feed, score and day.
// 会社ステータス表示: show the company's figures.
void KaisyaStHyouji(Game& g);
// Cards and cursor.
// カード表示: show the cards.
void CardHyouji(Game& g);
// Ker 表示: show the cursor's frame.
void KerHyouji(Game& g);
// Faces and the message window.
void PutFace(Game& g, int PA, int PX, int PY, int PB);
// メッセージ表示: show the acting employee's lines of situation PA.
void MesHyouji(Game& g, int PA);
// The price of the creature just sold, on the field.
void ShowPrice(Game& g, int price);
// Counter roll and stamina line.
// Doram: roll the counters, funds, feed and score.
void Doram(Game& g);
// HP 表示: show the stamina line.
void HPHyouji(Game& g);

}  // namespace mof
