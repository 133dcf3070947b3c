// The four timers of the game: the intro, the herd, the horoi and the music.
#include "app/App.h"
#include "gfx/Field.h"
#include "sim/Horoi.h"

namespace mof {

void App::onTimer(int index) {
  switch (index) {
    case TimerIntro:
      return Timer1_Timer();
    case TimerHerd:
      return Timer2_Timer();
    case TimerHoroi:
      return Timer3_Timer();
    case TimerMusic:
      return Timer4_Timer();
  }
}

void App::Timer1_Timer() {
  if (g_.st.IntroStep == 0) {
    introStage1();
  } else if (g_.st.IntroStep == 1) {
    introStage2();
  }
}

// Every 600 ms: the herd's next frame.
void App::Timer2_Timer() {
  g_.st.HerdPhase = Integer(-g_.st.HerdPhase);
  PutMofu(g_, frameOf(g_.st, g_.st.HerdPhase));
}

// Every 200 ms: the horoi walk on.
void App::Timer3_Timer() {
  GameState& st = g_.st;
  moveHoroi(g_);
  st.HoroiPhase = Integer(-st.HoroiPhase);
  PutHoroi(g_, frameOf(st, st.HoroiPhase));
}

// Every 3 s: the music again from its start once it has ended.
void App::Timer4_Timer() { Mjyoutai(g_.pf); }

}  // namespace mof
