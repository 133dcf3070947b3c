#pragma once
// The one context of a game: its state, its surfaces and pictures, the random
// source, the text renderer and the platform it runs on.
#include <array>
#include <string>

#include "gfx/Surface.h"
#include "gfx/Text.h"
#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/Random.h"

namespace mof {

constexpr int kScreenW = 768, kScreenH = 576;

// A Display surface with its drawing state.
struct DrawSurface {
  Surface px{kScreenW, kScreenH};
  TextStyle text;
  int lineWidth = 1;
};

struct Pictures {
  Surface Chip{192, 192};
  std::array<Surface, 7> FaceP;
  std::array<Surface, 11> MeiraiP;
  Surface KanbanP{320, 96};
  Surface RogoP{64, 64};
};

struct Game {
  Game(Platform& platform, TextRenderer& renderer) : pf(platform), text(renderer) {
    Display[0].px.trackChanges();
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

// Waits until more than PA milliseconds have passed; services no event.
inline void Ueito(Game& g, int PA) { g.pf.waitPast(g.pf.ticks(), uint32_t(PA)); }

}  // namespace mof
