#pragma once
// The command line of the game: -h/--help, --version, --scale N, --fullscreen,
// --integer-scale, --lang CODE, --continue, --games, --replay FILE|LINK, --link FILE; a value may
// also follow its option after '=' (--scale=2).
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "lang/Language.h"

namespace mof {

// A bad command line or test setting; what() is one line for the player.
struct BadCommandLine : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct CommandLine {
  bool help = false, version = false, fullscreen = false;
  bool integerScale = false;          // fullscreen at whole-number scales only
  bool continueLast = false;          // --continue: the last unfinished game
  bool listGames = false;             // --games: the recorded games
  std::optional<std::string> replay;  // a record to watch: a file or a link
  std::optional<std::string> link;    // a record file to make a link of
  // 1-4: every pixel of the window becomes scale x scale; none: the largest
  // that fits the screen.
  std::optional<int> scale;
  std::optional<Language> language;  // otherwise the locale's
};

// Throws BadCommandLine.
CommandLine parseCommandLine(int argc, const char* const* argv);

// The help, in the language given (Japanese or English).
std::string usage(Language language);

// The words of a command line one by one, each option with its value
// whether given as "--name value" or "--name=value"; shared by the game and
// the runner.
class OptionWords {
 public:
  OptionWords(int argc, const char* const* argv) : argc_(argc), argv_(argv) {}
  // Moves to the next word; false after the last.
  bool next();
  // The option's name: "--scale" of both "--scale 2" and "--scale=2".
  std::string_view name() const { return name_; }
  // Whether the word gave a value after '='.
  bool hasInlineValue() const { return inline_ != nullptr; }
  // The value after '=', else the next word (which is then used up); null
  // when there is none.
  const char* value();

 private:
  int argc_, i_ = 0;
  const char* const* argv_;
  std::string_view name_;
  const char* inline_ = nullptr;
};

// The language a --lang value names; throws BadCommandLine (naming the
// languages there are) for any other.
Language languageOf(const char* code);

// Settings that only the tests use, read from the environment:
//   MOFURICAN_TEST_SEED=N     seed of the random source instead of the clock
//   MOFURICAN_TEST_RANDOM=R   every random draw returns R (0 <= R < 1)
//   MOFURICAN_TEST_TRACE=FILE the runner's JSON Lines trace, written to FILE
//   MOFURICAN_TEST_SOUND_LOG=FILE the runner's sound log, written to FILE
struct TestHooks {
  std::optional<unsigned long long> seed;
  std::optional<double> random;
  std::optional<std::string> trace, soundLog;
};

// The names the test settings are read by, and said by in a refusal.
struct TestHookNames {
  const char *seed, *random, *trace, *soundLog;  // null: not read there
};
constexpr TestHookNames kTestEnvironment{"MOFURICAN_TEST_SEED", "MOFURICAN_TEST_RANDOM",
                                         "MOFURICAN_TEST_TRACE", "MOFURICAN_TEST_SOUND_LOG"};

// getenv-like lookup, so that tests need not change the real environment.
using EnvLookup = const char* (*)(const char*);
// Throws BadCommandLine for a value that is not a number in range.
TestHooks readTestHooks(EnvLookup lookup, const TestHookNames& names = kTestEnvironment);

}  // namespace mof
