#include "app/CommandLine.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "platform/Printable.h"

namespace mof {

const char* const kUsage =
    "Usage: mofurican [--help] [--version] [--scale N] [--fullscreen] [--lang ja|en]\n"
    "  --scale N     show the window N times as large (N = 1 to 4; default: the\n"
    "                largest that fits the screen)\n"
    "  --fullscreen  start in fullscreen\n"
    "  --lang L      play in Japanese (ja) or English (en); default: the desktop's\n"
    "                language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), Japanese when\n"
    "                it is Japanese or not set\n"
    "  --help        show this help and end\n"
    "  --version     show the version and end\n"
    "Keys besides the game's: F11 or Alt+Enter fullscreen and back, M sound off\n"
    "and on, - and + quieter and louder, F12 a screenshot into the pictures folder.\n"
    "A gamepad plays too: d-pad or left stick left and right, d-pad down or A to\n"
    "play a card, Back to quit.\n";

namespace {

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// A real in plain decimal notation. strtod, because not every standard
// library reads reals with from_chars; the program keeps the "C" locale.
std::optional<double> parseReal(std::string_view text) {
  const std::string s(text);
  const bool plain =
      !s.empty() && (std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '.' || s[0] == '-');
  if (!plain || s.find_first_of("xXpP") != std::string::npos) return std::nullopt;
  char* end = nullptr;
  double value = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size()) return std::nullopt;
  return value;
}

int scaleOf(const char* text) {
  std::optional<int> n = text ? parseNumber<int>(text) : std::nullopt;
  if (!n || *n < 1 || *n > 4) throw BadCommandLine("--scale wants a whole number from 1 to 4");
  return *n;
}

// An empty setting counts as not set.
const char* setting(EnvLookup lookup, const char* name) {
  const char* value = lookup(name);
  return value && *value ? value : nullptr;
}

}  // namespace

Language languageOf(const char* code) {
  if (std::optional<Language> l = code ? languageNamed(code) : std::nullopt) return *l;
  throw BadCommandLine("--lang wants " + languageCodes() + (code ? ", not '" + std::string(code) + "'" : ""));
}

CommandLine parseCommandLine(int argc, const char* const* argv) {
  CommandLine cl;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help") {
      cl.help = true;
    } else if (arg == "--version") {
      cl.version = true;
    } else if (arg == "--fullscreen") {
      cl.fullscreen = true;
    } else if (arg == "--scale") {
      cl.scale = scaleOf(i + 1 < argc ? argv[++i] : nullptr);
    } else if (arg == "--lang") {
      cl.language = languageOf(i + 1 < argc ? argv[++i] : nullptr);
    } else {
      throw BadCommandLine("unknown argument '" + printable(arg) + "' (see --help)");
    }
  }
  return cl;
}

TestHooks readTestHooks(EnvLookup lookup) {
  TestHooks hooks;
  if (const char* s = setting(lookup, "MOFURICAN_TEST_SEED")) {
    hooks.seed = parseNumber<unsigned long long>(s);
    if (!hooks.seed) throw BadCommandLine("MOFURICAN_TEST_SEED wants a whole number");
  }
  if (const char* r = setting(lookup, "MOFURICAN_TEST_RANDOM")) {
    hooks.random = parseReal(r);
    if (!hooks.random || !(*hooks.random >= 0 && *hooks.random < 1)) {
      throw BadCommandLine("MOFURICAN_TEST_RANDOM wants a number from 0 up to (not including) 1");
    }
  }
  if (const char* t = setting(lookup, "MOFURICAN_TEST_TRACE")) hooks.trace = t;
  return hooks;
}

}  // namespace mof
