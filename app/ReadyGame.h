#pragma once
// One game made ready on a platform: the context with its screen attached,
// its pictures and its random source, the event loop and the shell. Both
// programs, the tests and the benchmarks start their games through it.
#include <optional>

#include "app/App.h"
#include "game/Game.h"
#include "platform/EventLoop.h"

namespace mof {

// How the random source starts: from the clock unless seeded or pinned.
struct RandomSetting {
  std::optional<unsigned long long> seed;
  std::optional<double> pinned;  // every draw returns this real
};

class ReadyGame {
 public:
  // decoded: pictures to copy instead of decoding them again; none are
  // needed when the platform keeps no pixels.
  // language: of every text and picture with words.
  ReadyGame(Platform& pf, TextRenderer& text, const RandomSetting& random = {},
            const Pictures* decoded = nullptr, Language language = kJapanese);

  // Form_Load, then the event loop through `handlers` (the shell itself, or
  // a wrapper of it) until the program ends.
  void run(Handlers& handlers);
  void run() { run(app); }

  Game g;
  EventLoop loop;
  App app;
};

// The built-in pictures decoded once for the whole program, for programs
// that make many games.
const Pictures& sharedPictures();

}  // namespace mof
