#include <array>

#include "gfx/Panels.h"
#include "sim/Jobs.h"
#include "state/Messages.h"

namespace mof {

namespace {

// The job of each card value, in card order.
constexpr std::array<void (*)(Game&), 11> kJobs{EsaKau,     TamagoKau, Kitaeru,  Uru,      Oyasumi, Atatameru,
                                                Keikakusyo, Touban,    HoroiKau, Kyuuryou, Bonus};

}  // namespace

void Kettei(Game& g) {
  size_t kind = g.st.Card[g.st.Cursor];
  MesHyouji(g, situationOfJob(int(kind)));
  if (kind < kJobs.size()) kJobs[kind](g);
}

}  // namespace mof
