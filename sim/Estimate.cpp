/*
 * Works out the two text lines for a card without changing the game. The buying figures repeat the
 * sums of the jobs themselves, so a new price or amount in EsaKau or TamagoKau has to be carried
 * over here. The other kinds get fixed text or empty lines.
 */
#include "sim/Estimate.h"

#include "gfx/EstimateBox.h"
#include "lang/Texts.h"
#include "state/JobKinds.h"

namespace mof {

std::array<std::string, 2> estimateLines(const GameState& st, int PA) {
  const Language l = st.language;
  const int e = st.actor();
  const int horoi = st.HoroiCount, times = st.Multiplier;
  auto line = [l](EstimateText t) { return estimateText(l, t); };
  if (PA < 0 || PA >= kJobKinds) return {"", ""};
  switch (JobKind(PA)) {
    case BuyFeed:
      // The 200 stands for EsaKau's 20 rounds of 10 feed a horoi: 4 horoi at multiplier 2 give
      // 1600.
      return {estimateText(l, EstimateText::FeedAmount, {horoi * 200 * times}),
              estimateText(l, EstimateText::FeedCost, {st.EsaSkill[e] * horoi * 2 * times})};
    case BuyEggs: {
      // This is the most that can be bought; TamagoKau stops sooner when the farm or its egg slots
      // are full.
      const int eggs = Byte(horoi * times);
      return {estimateText(l, EstimateText::EggCount, {eggs}),
              estimateText(l, EstimateText::EggCost,
                           {st.TamagoSkill[e], eggs, st.TamagoSkill[e] * horoi * times})};
    }
    case Train:
      return {"", line(EstimateText::Train)};
    case Sell:
      return {"", line(EstimateText::Sell)};
    case Rest:
      return {line(EstimateText::Rest), line(EstimateText::RestEffect)};
    case Incubate:
      return {"", line(EstimateText::Incubate)};
    case WritePlan:
      return {"", line(EstimateText::WritePlan)};
    case FeedingDuty:
      return {"", line(EstimateText::FeedingDuty)};
    case BuyHoroi:
      return {line(EstimateText::BuyHoroi), line(EstimateText::HoroiEffect)};
    case Salary:
      return {"", "--------"};
    case BonusPay:
      return {"", ""};
  }
  return {"", ""};
}

void Mitumori(Game& g, int PA) { drawEstimate(g, estimateLines(g.st, PA)); }

}  // namespace mof
