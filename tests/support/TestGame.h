#pragma once
// A whole game on the headless platform, for tests.
#include <string>
#include <vector>

#include "app/ReadyGame.h"
#include "platform/headless/HeadlessPlatform.h"

namespace mof::test {

struct TestGame {
  // Pixels::None: a game that draws nothing, for checks of the rules alone.
  explicit TestGame(Pixels pixels = Pixels::Kept);
  HeadlessPlatform pf;
  ReadyGame game;
  Game& g = game.g;
  EventLoop& loop = game.loop;
  App& app = game.app;
  std::vector<std::string> sounds;  // the sound log, one line per request

  // Form_Load, then the intro up to the complete office screen.
  void toOffice();
  // The sound lines logged since `from`, without their times.
  std::vector<std::string> soundsSince(size_t from) const;
};

}  // namespace mof::test
