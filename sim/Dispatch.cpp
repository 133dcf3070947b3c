/*
 * Plays the card under the cursor by using its value as an index into a table of jobs. The job's
 * message is requested before the job runs, so it precedes whatever the job draws.
 */
#include <array>

#include "gfx/Panels.h"
#include "sim/Jobs.h"
#include "state/JobKinds.h"
#include "state/Messages.h"

namespace mof {

namespace {

struct Job {
  JobKind kind;
  void (*run)(Game&);
};

// The job of each card value.
constexpr std::array<Job, kJobKinds> kJobs{{
    {BuyFeed, EsaKau},
    {BuyEggs, TamagoKau},
    {Train, Kitaeru},
    {Sell, Uru},
    {Rest, Oyasumi},
    {Incubate, Atatameru},
    {WritePlan, Keikakusyo},
    {FeedingDuty, Touban},
    {BuyHoroi, HoroiKau},
    {Salary, Kyuuryou},
    {BonusPay, Bonus},
}};

// Kettei indexes by kind without looking at the kind field, so a misplaced row would run another
// card's job.
constexpr bool everyKindInOrder() {
  for (int k = 0; k < kJobKinds; ++k)
    if (kJobs[k].kind != k) return false;  // a missing entry is kind 0
  return true;
}
static_assert(everyKindInOrder(), "kJobs: one job a job kind, in kind order");

}  // namespace

void Kettei(Game& g) {
  const int kind = g.st.Card[g.st.Cursor];
  MesHyouji(g, situationOfJob(kind));
  if (kind < kJobKinds) kJobs[kind].run(g);
}

}  // namespace mof
