#pragma once
// The command line of the game: --help, --version, --scale N, --fullscreen, --lang CODE.
#include <optional>
#include <stdexcept>
#include <string>

#include "lang/Language.h"

namespace mof {

// A bad command line or test setting; what() is one line for the player.
struct BadCommandLine : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct CommandLine {
  bool help = false, version = false, fullscreen = false;
  // 1-4: every pixel of the window becomes scale x scale; none: the largest
  // that fits the screen.
  std::optional<int> scale;
  std::optional<Language> language;  // otherwise the locale's
};

// Throws BadCommandLine.
CommandLine parseCommandLine(int argc, const char* const* argv);

extern const char* const kUsage;

// The language a --lang value names; throws BadCommandLine (naming the
// languages there are) for any other.
Language languageOf(const char* code);

// Settings that only the tests use, read from the environment:
//   MOFURICAN_TEST_SEED=N     seed of the random source instead of the clock
//   MOFURICAN_TEST_RANDOM=R   every random draw returns R (0 <= R < 1)
//   MOFURICAN_TEST_TRACE=FILE the runner's JSON Lines trace, written to FILE
struct TestHooks {
  std::optional<unsigned long long> seed;
  std::optional<double> random;
  std::optional<std::string> trace;
};

// getenv-like lookup, so that tests need not change the real environment.
using EnvLookup = const char* (*)(const char*);
// Throws BadCommandLine for a value that is not a number in range.
TestHooks readTestHooks(EnvLookup lookup);

}  // namespace mof
