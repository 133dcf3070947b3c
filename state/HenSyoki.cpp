/*
 * Builds the state in which a new game begins. HenSyoki sets the folder, colours, animation, farm,
 * money and first day's cards, then has Jnouryoku fill in names, skills and stamina and
 * JmesTouroku the spoken lines. Both read st.language, so the language must be chosen before.
 * Array entries not written here keep what the passed state held.
 */
#include "state/HenSyoki.h"

#include "lang/Texts.h"
#include "state/Messages.h"

namespace mof {

namespace {

struct RosterRow {
  Integer esa, tamago, uru, atatame, touban, kitae, hp;
};

// Employees 0-5; their names are with the other texts of the game.
constexpr RosterRow kRoster[6] = {
    {60, 150, 80, 10, 10, 10, 200}, {20, 80, 150, 15, 15, 15, 50}, {30, 100, 120, 3, 3, 3, 80},
    {40, 150, 100, 6, 6, 6, 120},   {40, 150, 100, 6, 6, 6, 120},  {60, 200, 50, 3, 3, 3, 150},
};

}  // namespace

void Jnouryoku(GameState& st) {
  for (int e = 0; e <= kPresident; ++e) st.JName[e] = employeeName(st.language, e);
  st.HP[kPresident] = 500;
  for (int e = 0; e < 6; ++e) {
    const RosterRow& r = kRoster[e];
    st.EsaSkill[e] = r.esa;
    st.TamagoSkill[e] = r.tamago;
    st.UruSkill[e] = r.uru;
    st.AtatameSkill[e] = r.atatame;
    st.ToubanSkill[e] = r.touban;
    st.KitaeSkill[e] = r.kitae;
    st.HP[e] = r.hp;
  }
  for (int e = 0; e < 6; ++e) st.HPMax[e] = st.HP[e];
}

void HenSyoki(GameState& st, Random& rng, const std::string& appPath,
              const std::function<void()>& framePictures) {
  // A seed or pin set beforehand is kept, so a run can be repeated; this must come before the
  // first draw below.
  if (!rng.seeded()) rng.seedFromClock();
  st.AppPath = appPath;
  if (st.AppPath.empty() || st.AppPath.back() != '/') st.AppPath += '/';
  st.ColPeach = {255, 184, 143};
  st.ColWhite = {255, 255, 255};
  st.ColCream = {255, 240, 191};
  st.ColBrown = {90, 50, 30};
  if (framePictures) framePictures();
  st.BarColor = {st.ColCream, st.ColCream, kBlack};
  st.BarDir = {-1, 1, 0};
  st.Day = 1;
  st.HerdPhase = 1;
  st.HoroiPhase = 1;
  st.AnimFrame[0] = 0;
  st.AnimFrame[2] = 1;
  st.ChipNo = {30, 18, 24, 20, 22, 32};
  for (int h = 1; h <= 20; ++h) st.HoroiX[h] = 240;
  st.HoroiSpeed[1] = 1;
  for (int h = 2; h <= 20; ++h) st.HoroiSpeed[h] = Byte(rng.draw(4) + 1);
  for (int c = 0; c <= 5; ++c) st.CardUsed[c] = 0;
  for (int s = 0; s < kStages; ++s) st.StageCount[s] = 10;
  // Growth slots 1-10, 11-20 and 21-30 hold children, adults and babies. With ten eggs and ten
  // armoured creatures they match the StageCount of 10 a stage.
  for (int s = 1; s <= 10; ++s) {
    st.TamagoWarmth[s] = 1;
    st.Growth[s] = 71;
    st.Growth[s + 10] = 161;
    st.Growth[s + 20] = 1;
    st.YoroiTraining[s] = 1;
  }
  st.HoroiCount = 2;
  st.Funds = 3000;
  st.Esa = 10000;
  st.Score = 0;
  const Byte day1[6] = {1, 2, 0, 5, 7, 6};
  for (int c = 0; c < 6; ++c) st.Card[c] = day1[c];
  Jnouryoku(st);
  JmesTouroku(st);
}

}  // namespace mof
