/*
 * Drives the game from the black start screen to its end by answering timer ticks and input.
 * Form_Load prepares the state and arms the intro timer; its first tick runs introStage1, its
 * second introStage2, which draws the office and starts the other timers. From then on Mode
 * decides what a key does: move the cursor or play a card, step through the closing lines, or end
 * the program.
 */
#include "app/App.h"

#include "game/Game.h"
#include "gfx/Frames.h"
#include "gfx/Panels.h"
#include "sim/Estimate.h"
#include "sim/Jobs.h"
#include "sim/Turns.h"
#include "sound/Sound.h"
#include "state/HenSyoki.h"
#include "state/JobKinds.h"
#include "state/Messages.h"

namespace mof {

namespace {

// How long the title board stays, and how often the office's timers tick.
constexpr uint32_t kTitleBoardMs = 2000, kHerdFrameMs = 600, kHoroiStepMs = 200, kMusicCheckMs = 3000;

}  // namespace

void App::Form_Load() {
  for (DrawSurface& d : g_.Display) fillBox(d.px, 0, 0, kScreenW - 1, kScreenH - 1, kBlack);
  HenSyoki(g_.st, g_.rng, g_.pf.programFolder(), [this] {
    MakeFaceWaku(g_);
    MakeKeikakuWaku(g_);
  });
  PrepareEffects(g_.pf, g_.st.AppPath);
  // Keys do nothing until the office screen is complete.
  g_.st.Mode = ModeIntro;
  // The first intro stage thus runs from the event loop, after Form_Load has returned.
  loop_.setTimer(TimerIntro, 1);
}

void App::introStage1() {
  g_.st.Mode = ModeIntro;
  Surface& screen = g_.Display[kScreen].px;
  fillBox(screen, 0, 0, kScreenW, kScreenH, kBlack);
  copyRect(screen, 224, 182, 320, 96, g_.pic.KanbanP, 0, 0);
  Ueito(g_, 200);
  Play(g_, SeDone);
  // The logo grows upward from a fixed lower edge at y = 374: h = 4 fills rows 370 to 373, h = 64
  // fills rows 310 to 373.
  for (int h = 4; h <= 64; h += 10) {
    copyRect(screen, 352, 374 - h, 64, h, g_.pic.RogoP, 0, 0);
    Ueito(g_, 30);
  }
  loop_.setTimer(TimerIntro, kTitleBoardMs);
  g_.st.IntroStep = 1;
}

void App::introStage2() {
  SyokiGamen(g_);
  g_.st.Mode = ModePlaying;
  // IntroStep is already 1 while the title board shows, so officeReady() also needs this interval
  // of 0 to tell the finished office from the board.
  loop_.setTimer(TimerIntro, 0);
  loop_.setTimer(TimerHerd, kHerdFrameMs);
  loop_.setTimer(TimerHoroi, kHoroiStepMs);
  loop_.setTimer(TimerMusic, kMusicCheckMs);
  OpenM(g_.pf, g_.st.AppPath, 1);
  PlayM(g_.pf, MusicPlay);
}

void App::onInput(const InputEvent& ev) {
  if (ev.kind == InputEvent::Kind::Click) {
    Display_Click();
  } else {
    Display_KeyDown(ev.key);
  }
}

void App::Display_KeyDown(int KeyCode) {
  switch (g_.st.Mode) {
    case ModePlaying:
      if (KeyCode == KeyLeft) moveCursor(-1);
      if (KeyCode == KeyRight) moveCursor(+1);
      if (KeyCode == KeyDown) playCard();
      if (KeyCode == KeyEsc) Display_Click();
      break;
    case ModeGameOver:
      StopAllEffects(g_.pf);
      endProgram();
      break;
    case ModeEnding:
      if (KeyCode == KeyDown) nextClosingLine();
      break;
    default:
      break;
  }
}

void App::Display_Click() {
  StopAllEffects(g_.pf);
  PlayM(g_.pf, MusicStop);
  CloseM(g_.pf);
  endProgram();
}

void App::endProgram() { g_.pf.requestEnd(); }

void App::moveCursor(int step) {
  GameState& st = g_.st;
  int target = st.Cursor + step;
  // At either end the cursor stays put, with no sound and no wrap: slots run from 0 to 5.
  if (target < 0 || target > 5) return;
  Play(g_, SeCursor);
  st.Cursor = Byte(target);
  KerHyouji(g_);
  // A used card shows the salary card's dashes.
  Mitumori(g_, st.CardUsed[st.Cursor] != 0 ? int(Salary) : int(st.Card[st.Cursor]));
}

void App::playCard() {
  GameState& st = g_.st;
  if (st.CardUsed[st.Cursor] != 0) return;
  Kettei(g_);
  st.CardUsed[st.Cursor] = 1;
  if (st.HP[st.actor()] <= 0) {
    Play(g_, SeWornOut);
    MesHyouji(g_, SitWornOut);
  } else {
    Play(g_, SeDone);
  }
  NextJ(g_);
  StHyouji(g_);
  KaisyaStHyouji(g_);
  CardHyouji(g_);
  KerHyouji(g_);
}

void App::nextClosingLine() {
  GameState& st = g_.st;
  Play(g_, SeCursor);
  if (st.EndStep == kLogoLine) revealLogo();
  MesHyouji(g_, st.EndStep);
  st.EndStep = Byte(st.EndStep + 1);
  // EndStep has already moved on here, so the program ends right after the last line is shown,
  // without another key.
  if (st.EndStep > kLastClosingLine) {
    Ueito(g_, 1000);
    StopAllEffects(g_.pf);
    endProgram();
  }
}

void App::revealLogo() {
  Surface& buffer = g_.Display[kBuffer].px;
  fillBox(buffer, 64, 320, 160, 416, kBlack);
  copyRect(buffer, 80, 336, 64, 64, g_.pic.RogoP, 0, 0);
  // The block rises out of a fixed lower edge at y = 416: i = 96 copies no rows, i = 48 puts the
  // upper 48 at y = 368, i = 0 shows all 96 from y = 320.
  for (int i = 96; i >= 0; i -= 4) {
    copyRect(g_.Display[kScreen].px, 64, 320 + i, 96, 96 - i, buffer, 64, 320);
    Ueito(g_, 50);
  }
  Play(g_, SeCursor);
}

}  // namespace mof
