/*
 * Moves the game into one of two end modes, bankruptcy or the closing speech, and stops the music
 * in both. For the speech, the president's message table is overwritten before its first line is
 * shown.
 */
#include "gfx/Panels.h"
#include "lang/Texts.h"
#include "sim/Turns.h"
#include "sound/Sound.h"
#include "state/Messages.h"

namespace mof {

namespace {

constexpr Long kHighScore = 30000;

void writeClosingScript(GameState& st) {
  auto& script = st.JMes[kPresident];
  for (auto& situation : script) situation[1] = closingMarker(st.language);
  for (int s : {13, 14, 15}) script[s][1].clear();
  // A score of exactly 30000 counts as high.
  const bool high = st.Score >= kHighScore;
  for (int s = kFirstClosingLine; s <= kLastClosingLine; ++s)
    script[s][0] = closingLine(st.language, s, high);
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
