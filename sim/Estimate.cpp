#include "sim/Estimate.h"

#include "gfx/EstimateBox.h"
#include "state/JobKinds.h"

namespace mof {

std::array<std::string, 2> estimateLines(const GameState& st, int PA) {
  int e = st.actor();
  int horoi = st.HoroiCount, times = st.Multiplier;
  auto num = [](int v) { return std::to_string(v); };
  switch (PA) {
    case BuyFeed:
      return {"えさを " + num(horoi * 200 * times) + " 買います",
              "資金を " + num(st.EsaSkill[e] * horoi * 2 * times) + "使います"};
    case BuyEggs: {
      int eggs = Byte(horoi * times);
      return {"たまごを " + num(eggs) + " 個買います",
              num(st.TamagoSkill[e]) + " × " + num(eggs) + " ＝ " + num(st.TamagoSkill[e] * horoi * times)};
    }
    case Train:
      return {"", "モフリカンをきたえます"};
    case Sell:
      return {"", "モフリカンを売ってきます"};
    case Rest:
      return {"お休みします", "体力が回復します"};
    case Incubate:
      return {"", "たまごをあたためます"};
    case WritePlan:
      return {"", "次回の計画を考えます"};
    case FeedingDuty:
      return {"", "えさをあげます"};
    case BuyHoroi:
      return {"ホロイを買ってきます", "仕入れ量が増えます"};
    case Salary:
      return {"", "--------"};
    default:
      return {"", ""};
  }
}

void Mitumori(Game& g, int PA) { drawEstimate(g, estimateLines(g.st, PA)); }

}  // namespace mof
