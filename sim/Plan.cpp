#include "sim/Plan.h"

#include <algorithm>

#include "state/JobKinds.h"

namespace mof {

namespace {

// The kinds a random card can be, and the positions in it that stand in for
// a training card when there is nothing to train.
constexpr std::array<Byte, 5> JobPool{BuyFeed, BuyEggs, Train, Rest, Incubate};
constexpr std::array<Byte, 4> AltPool{0, 1, 3, 4};

Byte randomCard(const GameState& st, Random& rng) {
  int u = rng.draw(5);
  bool eggs = st.StageCount[StageEggs] > 0, armored = st.StageCount[StageArmoured] > 0;
  if (!armored && u == 2) u = AltPool[rng.draw(4)];
  if (!eggs && u == 4) u = rng.draw(4);
  if (eggs && u == 3) u = 4;
  if (armored && u == 3) u = 2;
  return JobPool[u];
}

void randomSlots(GameState& st, Random& rng, int from) {
  for (int slot = from; slot < 4; ++slot) st.Card[slot] = randomCard(st, rng);
}

int countFront(const GameState& st, Byte kind) {
  return int(std::count(st.Card.begin(), st.Card.begin() + 4, kind));
}

// ミーサ looks at the farm, the feed and the two weakest employees.
void mesaCorrections(GameState& st) {
  auto& c = st.Card;
  if (st.StageCount[StageEggs] > 20) c[0] = c[1] = Incubate;
  if (st.StageCount[StageArmoured] > 20) c[2] = c[3] = Train;
  if (st.Esa < 1000) c[1] = c[2] = BuyFeed;
  if (st.StageCount[StageArmoured] > 50) c[0] = c[1] = c[2] = c[3] = Train;
  if (st.StageCount[StageEggs] > 50) c[0] = c[1] = Incubate;
  if (st.HP[1] < 10 || st.HP[2] < 10) c[2] = Rest;
  if (countFront(st, Incubate) > 2) *std::find(c.begin(), c.begin() + 4, Incubate) = BuyFeed;
  if (st.Esa < st.StageCount[StageArmoured] * 100) c[3] = BuyFeed;
}

// ケンタ trains first and buys feed instead of eggs about half the time.
void kentaCorrections(GameState& st, Random& rng) {
  if (st.StageCount[StageArmoured] > 0) st.Card[0] = Train;
  for (int slot = 0; slot < 4; ++slot) {
    if (st.Card[slot] == BuyEggs && 10 * rng.real() > 5) st.Card[slot] = BuyFeed;
  }
  if (countFront(st, Train) == 4) st.Card[3] = BuyFeed;
}

void dealFront(GameState& st, Random& rng) {
  auto& c = st.Card;
  // Until somebody has written a plan, the days are dealt as by plan 0.
  switch (st.PlanHint.value_or(0)) {
    case 0:
      if (st.HoroiCount == 20) {
        randomSlots(st, rng, 0);
      } else {
        c[0] = BuyHoroi;
        randomSlots(st, rng, 1);
      }
      break;
    case 1:
      std::fill(c.begin(), c.begin() + 4, Rest);
      break;
    case 2:
      c[0] = Sell;
      randomSlots(st, rng, 1);
      break;
    case 3:
      randomSlots(st, rng, 0);
      mesaCorrections(st);
      break;
    case 4:
      std::fill(c.begin(), c.begin() + 4, BuyEggs);
      break;
    case 5:
      c[0] = Rest;
      randomSlots(st, rng, 1);
      kentaCorrections(st, rng);
      break;
  }
}

// Three or more of a kind in slots 0-3: the first of slots 1-3 with it becomes buy feed.
void limitRepeats(GameState& st, Byte kind) {
  if (countFront(st, kind) < 3) return;
  auto it = std::find(st.Card.begin() + 1, st.Card.begin() + 4, kind);
  if (it != st.Card.begin() + 4) *it = BuyFeed;
}

}  // namespace

void KeikakuSakusei(GameState& st, Random& rng) {
  st.Card[4] = FeedingDuty;
  st.Card[5] = WritePlan;
  if (st.StageCount[StageBabies] + st.StageCount[StageChildren] + st.StageCount[StageAdults] == 0)
    st.Card[4] = Rest;
  dealFront(st, rng);
  if (st.Esa < 500) st.Card[3] = BuyFeed;
  if (st.Day % 10 == 0) {
    st.Card[0] = BonusPay;
    std::fill(st.Card.begin() + 1, st.Card.begin() + 6, Salary);
  }
  limitRepeats(st, Incubate);
  limitRepeats(st, Train);
}

}  // namespace mof
