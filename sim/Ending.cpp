#include <array>

#include "gfx/Panels.h"
#include "sim/Turns.h"
#include "sound/Sound.h"
#include "state/Messages.h"

namespace mof {

namespace {

constexpr Long kHighScore = 30000;
constexpr const char* kMarker = "     　　　▼";

// The president's first lines, with a score below 30000.
constexpr std::array<const char*, 15> kClosingLines{
    "おっす！ただいま！",
    "売上のほうはどうだい？",
    "……",
    "…ほうほう、なるほど…",
    "…うん！　よくやってくれたね",
    "これなら、次回もまた",
    "安心して任せられるよ",
    "いや～、おつかれさまでした！",
    "…さ～て",
    "ボクも働こっかな！",
    "…２００１．１/３１",
    "ＰｏｎｄｅＫ",
    "Thank you for your playing!",
    "☆☆　おしまい　☆☆",
    "☆☆　おしまい　☆☆",
};

// Lines 4-9 with a score of 30000 or more.
constexpr int kVerdictFirst = 4;
constexpr std::array<const char*, 6> kHighScoreLines{
    "…あれ？",        "……おいおい",           "ちょっと！すごいじゃないか！", "こりゃ、ボクの立場ないよ～",
    "…こうなったら…", "また休暇とりま～す！",
};

void writeClosingScript(GameState& st) {
  auto& script = st.JMes[kPresident];
  for (auto& situation : script) situation[1] = kMarker;
  for (int s : {13, 14, 15}) script[s][1].clear();
  for (size_t s = 0; s < kClosingLines.size(); ++s) script[s][0] = kClosingLines[s];
  if (st.Score < kHighScore) return;
  for (size_t i = 0; i < kHighScoreLines.size(); ++i) script[kVerdictFirst + i][0] = kHighScoreLines[i];
}

void stopMusic(Game& g) {
  PlayM(g.pf, MusicStop);
  CloseM(g.pf);
}

}  // namespace

void GameOver(Game& g) {
  MesHyouji(g, SitBankrupt);
  stopMusic(g);
  g.st.Mode = ModeGameOver;
}

void GameEnd(Game& g) {
  writeClosingScript(g.st);
  MesHyouji(g, kFirstClosingLine);
  g.st.Mode = ModeEnding;
  stopMusic(g);
  g.st.EndStep = kFirstClosingLine + 1;
}

}  // namespace mof
