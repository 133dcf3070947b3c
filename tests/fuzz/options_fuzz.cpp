// libFuzzer driver of the two command lines, the game's and the runner's
// (--lang, --opt=value and the key script included): the bytes are the
// words, split at each NUL. Whatever they are, a command line is taken or
// refused with one line that holds no control character, and what is taken
// keeps the limits.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "tools/headless/Options.h"

namespace {

void mustBeOneLine(std::string_view said) {
  if (said.empty() ||
      std::any_of(said.begin(), said.end(), [](char c) { return uint8_t(c) < 0x20 || c == 0x7f; }))
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> words{"program"};
  std::string word;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += char(data[i]);
    }
  }
  words.push_back(word);
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const int argc = int(words.size());

  try {
    const mof::CommandLine cl = mof::parseCommandLine(argc, argv.data());
    if (cl.scale && (*cl.scale < 1 || *cl.scale > 4)) std::abort();
  } catch (const mof::BadCommandLine& e) {
    mustBeOneLine(e.what());
  }
  try {
    const mof::RunnerOptions o = mof::parseRunnerOptions(argc, argv.data());
    const auto inputs =
        uint64_t(std::count_if(o.steps.begin(), o.steps.end(), [](auto& s) { return s.input; }));
    if (o.gap > 86400000 || inputs > 1000000 || inputs * o.gap > 3ull * 86400000) std::abort();
    if (o.seed && o.random) std::abort();
  } catch (const mof::BadArgument& e) {
    mustBeOneLine(e.what());
  }
  return 0;
}
