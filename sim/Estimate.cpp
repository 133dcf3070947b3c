#include "sim/Estimate.h"

#include "gfx/Primitives.h"
#include "sim/JobKinds.h"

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

namespace {

void writeLines(Game& g, int x, Rgb colour, const std::array<std::string, 2>& lines) {
  MojiSyu(g, 1, 11, 1, colour);
  Locate(g, 1, x, 150, lines[0]);
  Locate(g, 1, x, 165, lines[1]);
}

}  // namespace

void Mitumori(Game& g, int PA) {
  std::array<std::string, 2> lines = estimateLines(g.st, PA);
  copyRect(g.Display[1].px, 50, 150, 190, 40, g.Display[2].px, 50, 150);
  writeLines(g, 60, Rgb{0, 0, 0}, lines);
  writeLines(g, 61, g.st.ColWhite, lines);
  copyRect(g.Display[0].px, 50, 150, 190, 40, g.Display[1].px, 50, 150);
  g.shownEstimate = lines;
}

}  // namespace mof
