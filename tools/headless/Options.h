#pragma once
// The command line of the headless runner.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "lang/Language.h"
#include "platform/headless/HeadlessPlatform.h"

namespace mof {

struct BadArgument : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct RunnerOptions {
  std::optional<uint64_t> seed;
  std::optional<double> random;
  std::vector<ScriptStep> steps;
  uint32_t gap = 100;
  std::optional<std::string> trace, shot, soundLog;
  std::optional<std::string> replay;  // a game's record, in place of the seed, keys and language
  Language language = kJapanese;      // whatever the locale, so traces stay the same
  bool version = false, help = false;
};

std::string runnerUsage();

// Throws BadArgument with a one-line reason.
RunnerOptions parseRunnerOptions(int argc, char** argv);
// "3D =0.9 L" -> steps. Throws BadArgument.
std::vector<ScriptStep> parseKeyScript(const std::string& script);

}  // namespace mof
