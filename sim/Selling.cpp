/*
 * Sells every armoured creature in one go, adding each price to the funds and a tenth of it to the
 * score. The stamina is spent even when there was nothing to sell.
 */
#include <algorithm>

#include "game/Game.h"
#include "gfx/Panels.h"
#include "gfx/Primitives.h"
#include "sim/JobSteps.h"
#include "sim/Jobs.h"

namespace mof {

namespace {

// Skill 12 at level 30 gives 36, raised to 50; skill 120 at level 99 gives 1188, cut to 999.
int salePrice(int skill, int level) { return std::clamp(skill * level / 10, 50, 999); }

}  // namespace

void Uru(Game& g) {
  GameState& st = g.st;
  int e = st.actor();
  if (st.HP[e] <= 0) return;
  MojiSyu(g, kScreen, 10, 1, st.ColWhite);
  for (int s = 1; s <= kLastCreatureSlot; ++s) {
    if (st.YoroiTraining[s] == 0) continue;
    Play(g, SeSale);
    int price = salePrice(st.UruSkill[e], st.YoroiTraining[s]);
    st.Funds += price;
    st.Score += price / 10;
    ShowPrice(g, price);
    Doram(g);
    --st.StageCount[StageArmoured];
    StByouga(g, StageArmoured);
    st.YoroiTraining[s] = 0;
    Ueito(g, 150);
  }
  tire(st, e, 10);
  HPHyouji(g);
}

}  // namespace mof
