#pragma once
// The application shell: start-up and intro, the timers, the keys and the
// click, handed out by the event loop.
#include "game/Game.h"
#include "platform/EventLoop.h"

namespace mof {

class App : public Handlers {
 public:
  App(Game& g, EventLoop& loop) : g_(g), loop_(loop) {}

  void Form_Load();
  void Timer1_Timer();
  void Timer2_Timer();
  void Timer3_Timer();
  void Timer4_Timer();
  void Display_KeyDown(int KeyCode);
  void Display_Click();

  void onTimer(int index) override;
  void onInput(const InputEvent& ev) override;
  void onQuitRequest() override { Display_Click(); }

  // True once the office screen is complete (second intro stage done).
  bool officeReady() const { return g_.st.IntroStep == 1 && loop_.interval(TimerIntro) == 0; }

 private:
  void introStage1();
  void introStage2();
  void moveCursor(int step);
  void playCard();
  void nextClosingLine();
  void revealLogo();
  void endProgram();

  Game& g_;
  EventLoop& loop_;
};

// The complete office screen (second intro stage).
// 初期画面: the first screen, the office complete.
void SyokiGamen(Game& g);

}  // namespace mof
