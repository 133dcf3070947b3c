#pragma once
// The one context of a game: its state, its surfaces and pictures, the random
// source, the text renderer and the platform it runs on.
#include <array>
#include <string>

#include "base/Layout.h"
#include "base/Surface.h"
#include "pictures/Pictures.h"
#include "platform/Platform.h"
#include "sound/Sound.h"
#include "state/GameState.h"
#include "state/Random.h"
#include "text/Text.h"

namespace mof {

// The three Display surfaces: the screen the player sees, the composition
// buffer the panels are drawn on, and the base layer they are restored from.
enum DisplayIndex : int { kScreen = 0, kBuffer = 1, kBase = 2 };

// A Display surface with its drawing state.
struct DrawSurface {
  explicit DrawSurface(Pixels pixels) : px(kScreenW, kScreenH, pixels) {}
  Surface px;
  TextStyle text;
  int lineWidth = 1;
};

struct Game {
  Game(Platform& platform, TextRenderer& renderer)
      : pf(platform),
        text(renderer),
        Display{DrawSurface(pf.pixels()), DrawSurface(pf.pixels()), DrawSurface(pf.pixels())} {
    Display[kScreen].px.trackChanges();
  }
  GameState st;
  Random rng;
  Platform& pf;
  TextRenderer& text;
  std::array<DrawSurface, 3> Display;
  Pictures pic;
  // The two lines last shown by the message window and by the estimate box.
  std::array<std::string, 2> shownMessage, shownEstimate;
};

// ウエイト: wait. Waits until more than PA milliseconds have passed; services no event.
inline void Ueito(Game& g, int PA) { g.pf.waitPast(g.pf.ticks(), uint32_t(PA)); }

// Starts sound effect PA.
inline void Play(Game& g, int PA) { Play(g.pf, g.st.AppPath, PA); }

}  // namespace mof
