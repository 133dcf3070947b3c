#include "gfx/Panels.h"
#include "sim/JobKinds.h"
#include "sim/Jobs.h"

namespace mof {

void Kettei(Game& g) {
  int kind = g.st.Card[g.st.Cursor];
  MesHyouji(g, kind + 2);
  switch (kind) {
    case BuyFeed:
      EsaKau(g);
      break;
    case BuyEggs:
      TamagoKau(g);
      break;
    case Train:
      Kitaeru(g);
      break;
    case Sell:
      Uru(g);
      break;
    case Rest:
      Oyasumi(g);
      break;
    case Incubate:
      Atatameru(g);
      break;
    case WritePlan:
      Keikakusyo(g);
      break;
    case FeedingDuty:
      Touban(g);
      break;
    case BuyHoroi:
      HoroiKau(g);
      break;
    case Salary:
      Kyuuryou(g);
      break;
    case BonusPay:
      Bonus(g);
      break;
    default:
      break;  // not a job
  }
}

}  // namespace mof
