#include "sim/Turns.h"

#include <array>
#include <utility>

#include "game/Game.h"
#include "gfx/Faces.h"
#include "gfx/Panels.h"
#include "sim/Plan.h"
#include "state/Messages.h"

namespace mof {

namespace {

constexpr int kFirstOfDayOne = 4, kLastDay = 46;
constexpr std::array<Byte, kPlaces> kClosingOrder{kPresident, 3, 0, 2, 4, 1};

bool isPayday(const GameState& st) { return st.Day % 10 == 0; }

// Employee e takes the first place; whoever stood there takes e's old place.
void bringToFront(GameState& st, Byte e) {
  for (int p = 0; p < kPlaces; ++p) {
    if (st.JOrder[p] != e) continue;
    st.JOrder[p] = st.JOrder[0];
    st.JOrder[0] = e;
    return;
  }
}

void makeOrder(Game& g) {
  GameState& st = g.st;
  for (int t = 0; t < kPlaces; ++t) st.JOrder[t] = Byte(t);
  // The entries at i and r name the places that change, not i and r.
  for (int i = 0; i < kPlaces; ++i) {
    const int r = g.rng.draw(kPlaces);
    Swap(g, st.JOrder[i], st.JOrder[r]);
  }
  if (st.Day % 10 == 1) bringToFront(st, st.BonusJ);
  if (st.Day == 1) bringToFront(st, kFirstOfDayOne);
  if (st.Day == kLastDay) st.JOrder = kClosingOrder;
}

// From the last arrival to the first, each face rises into its place.
void revealFaces(Game& g) {
  for (int k = kPlaces - 1; k >= 0; --k) {
    const int x = k >= 1 ? waitingX(k) : kWorkX;
    Play(g, k == 0 ? SeGlints : SeArrival);
    for (int d = kFaceSize; d >= 0; d -= 16) {
      showFaceRising(g, x, d);
      Ueito(g, 30);
    }
  }
}

void nextEmployee(Game& g) {
  Jnagare(g);
  HPHyouji(g);
  MesHyouji(g, SitGreeting);
  if (isPayday(g.st)) MesHyouji(g, SitPayday);
}

void nextDay(Game& g) {
  GameState& st = g.st;
  st.Multiplier = 2;
  ++st.Day;
  st.JTurn = 0;
  NewFace(g);
  KeikakuSakusei(st, g.rng);
  for (int i = 0; i < kPlaces; ++i) st.CardUsed[i] = 0;
  CardHyouji(g);
  HPHyouji(g);
  MesHyouji(g, SitFirstArrival);
  if (isPayday(st)) {
    MesHyouji(g, SitPayday);
    if (st.Funds < 0) GameOver(g);
  }
  if (st.Day == kLastDay) GameEnd(g);
}

}  // namespace

void Swap(Game& g, int PA, int PB) {
  const int a = PA, b = PB;
  std::swap(g.st.JOrder[a], g.st.JOrder[b]);
}

void NewFace(Game& g) {
  makeOrder(g);
  copyArea(g, kScreen, kBase, kMessageWindow);
  composeFaceRow(g, 0);
  revealFaces(g);
  g.st.Multiplier = 2;
}

void NextJ(Game& g) {
  GameState& st = g.st;
  Jsizumu(g);
  ++st.JTurn;
  st.Multiplier = 1;
  if (st.JTurn != kPlaces)
    nextEmployee(g);
  else
    nextDay(g);
}

}  // namespace mof
