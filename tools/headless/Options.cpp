/*
 * Turns the headless runner's command line into a RunnerOptions and refuses bad input by throwing
 * BadArgument. parseRunnerOptions walks the words once and hands values to the parser for their
 * kind; parseKeyScript expands a script into one step per input or change of the random value.
 * Rules that involve several options are checked after the walk, so they hold whatever order the
 * options come in.
 */
#include "tools/headless/Options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>
#include <utility>

#include "app/CommandLine.h"
#include "lang/LanguageList.h"
#include "platform/InputLetters.h"
#include "platform/Printable.h"

namespace mof {

namespace {

// These limits are also written out as digits in the usage text and the refusals below, so a
// change here must be made there too.
constexpr uint32_t kMaxRepeat = 1000000, kMaxInputs = 1000000, kMaxGap = 86400000;
// The gaps of a whole script together: three days of virtual time.
constexpr uint64_t kMostScriptTime = 3ull * kMaxGap;

template <class T>
T parseWhole(std::string_view text, std::string_view what) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping before the end of the text is a failure, so "12x" is refused, as are a leading blank
  // or plus sign and a number too large for T.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty())
    throw BadArgument(std::string(what) + " needs a whole number, not '" + printable(text) + "'");
  return value;
}

[[noreturn]] void badRandom(std::string_view text) {
  throw BadArgument("a random value must be a number with 0 <= R < 1, not '" + printable(text) + "'");
}

// The random value that text starts with, and the characters it took;
// shown is the text a refusal quotes.
std::pair<double, size_t> readRandom(std::string_view text, std::string_view shown) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The range test is negated as a whole so that NaN, which from_chars can read, fails it too.
  if (ec != std::errc() || end == text.data() || !(value >= 0 && value < 1)) badRandom(shown);
  return {value, size_t(end - text.data())};
}

// Unlike a value inside a key script, an option's value must be used up: "0.5L" is refused here,
// while in a script the L would be the next key.
double parseRandom(std::string_view text) {
  auto [value, used] = readRandom(text, text);
  if (used != text.size()) badRandom(text);
  return value;
}

// The cast keeps bytes above 0x7F from reaching isspace as negative numbers, for which it is
// undefined.
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)); }

// text up to its first blank.
std::string_view firstWord(std::string_view text) {
  size_t end = 0;
  while (end < text.size() && !isBlank(text[end])) ++end;
  return text.substr(0, end);
}

// The language a --lang value names, refused as the game refuses it.
Language runnerLanguage(const char* code) {
  // Rethrown as BadArgument, so a caller of the parser has one kind of refusal to catch.
  try {
    return languageOf(code);
  } catch (const BadCommandLine& e) {
    throw BadArgument(e.what());
  }
}

}  // namespace

std::string runnerUsage() {
  return withLanguages(
      "Usage: mofurican-headless [--seed N | --random R] [--keys SCRIPT] [--gap MS]\n"
      "                          [--trace FILE] [--shot FILE.png] [--sound-log FILE]\n"
      "                          [--lang {codes}] [-h|--help] [--version]\n"
      "       mofurican-headless --replay RECORD|LINK [--trace FILE] [--shot FILE.png]\n"
      "                          [--sound-log FILE]\n"
      "The game on virtual time, driven by a key script or by a game's record.\n"
      "  --seed N          seed of the random source (default: the clock)\n"
      "  --random R        every random draw returns R (0 <= R < 1)\n"
      "  --keys SCRIPT     the player's inputs once the office screen is complete:\n"
      "                    L R U D (arrows), E (Esc), X (another key), C (a click);\n"
      "                    a count repeats (270D); =R changes the constant of\n"
      "                    --random; at most 1000000 inputs\n"
      "  --gap MS          virtual milliseconds between inputs (default 100, at most\n"
      "                    86400000); the inputs times the gap at most 259200000\n"
      "                    (three days of virtual time, a sound log of about 3 MB)\n"
      "  --trace FILE      the JSON Lines trace (- for standard output)\n"
      "  --shot FILE.png   the last picture, as a PNG (- for standard output)\n"
      "  --sound-log FILE  one line per effect and media command\n"
      "  --lang L          the texts' language (default ja): {names}\n"
      "  --replay RECORD   play a game's record (its seed, language and inputs):\n"
      "                    the trace, shot and sound log its game gave; or a link\n"
      "                    ending in #game=... that holds a record, read without\n"
      "                    any network\n"
      "  -h, --help        show this help and end\n"
      "  --version         show the version and end\n"
      "Each output its own file; one replaced keeps its mode and links. A value may\n"
      "also follow its option after '=': --gap=50.\n");
}

// Reads left to right, skipping blanks. "2L =0.5 D" gives four steps: two inputs of L, a change of
// the random value to 0.5, and one input of D.
std::vector<ScriptStep> parseKeyScript(const std::string& script) {
  std::vector<ScriptStep> steps;
  uint32_t inputs = 0;
  size_t i = 0;
  while (i < script.size()) {
    char c = script[i];
    if (isBlank(c)) {
      ++i;
    } else if (c == '=') {
      std::string_view rest = std::string_view(script).substr(++i);
      // Parsing may stop in the middle of a word, but a refusal quotes only the first word and not
      // the rest of the script.
      auto [value, used] = readRandom(rest, firstWord(rest));
      steps.push_back({std::nullopt, value});
      i += used;
    } else {
      size_t end = i;
      while (end < script.size() && std::isdigit(static_cast<unsigned char>(script[end]))) ++end;
      // A key without digits counts once. An explicit 0 is accepted and adds no steps, though its
      // key must still be a known one.
      uint32_t count = 1;
      if (end > i) {
        count = parseWhole<uint32_t>(std::string_view(script).substr(i, end - i), "a repeat count");
        if (count > kMaxRepeat) throw BadArgument("a repeat count may be at most 1000000");
      }
      // inputs never exceeds kMaxInputs, so the subtraction cannot wrap. After 600000 inputs, a
      // count of 500000 is more than the 400000 left and is refused before any step is stored.
      if (count > kMaxInputs - inputs) throw BadArgument("a key script may hold at most 1000000 inputs");
      inputs += count;
      if (end >= script.size()) throw BadArgument("the key script ends with a count and no key");
      std::optional<InputEvent> ev = inputOfLetter(script[end]);
      if (!ev)
        throw BadArgument("unknown key '" + printable(std::string_view(script).substr(end, 1)) +
                          "' in the key script (use L R U D E X C)");
      steps.insert(steps.end(), count, ScriptStep{ev, std::nullopt});
      i = end + 1;
    }
  }
  return steps;
}

RunnerOptions parseRunnerOptions(int argc, char** argv) {
  RunnerOptions o;
  // Remember that the option was given, since an empty script or the default language would leave
  // no trace in o for the check against --replay.
  bool keys = false, lang = false;
  OptionWords words(argc, argv);
  while (words.next()) {
    const std::string_view flag = words.name();
    // Called only in branches that need a value, so options that stand alone are not refused for
    // lacking one.
    auto value = [&]() -> std::string_view {
      const char* v = words.value();
      if (!v) throw BadArgument(printable(flag) + " needs a value");
      return v;
    };
    const bool alone = flag == "--help" || flag == "-h" || flag == "--version";
    if (alone && words.hasInlineValue()) throw BadArgument(std::string(flag) + " takes no value");
    if (flag == "--seed") {
      o.seed = parseWhole<uint64_t>(value(), "--seed");
    } else if (flag == "--random") {
      o.random = parseRandom(value());
    } else if (flag == "--keys") {
      o.steps = parseKeyScript(std::string(value()));
      keys = true;
    } else if (flag == "--gap") {
      o.gap = parseWhole<uint32_t>(value(), "--gap");
      if (o.gap > kMaxGap) throw BadArgument("--gap may be at most 86400000 (a day)");
    } else if (flag == "--trace") {
      o.trace = std::string(value());
    } else if (flag == "--shot") {
      o.shot = std::string(value());
    } else if (flag == "--sound-log") {
      o.soundLog = std::string(value());
    } else if (flag == "--lang") {
      o.language = runnerLanguage(words.value());
      lang = true;
    } else if (flag == "--replay") {
      o.replay = std::string(value());
    } else if (flag == "--version") {
      o.version = true;
    } else if (flag == "--help" || flag == "-h") {
      o.help = true;
    } else {
      throw BadArgument("unknown option '" + printable(flag) + "' (see --help)");
    }
  }
  if (o.seed && o.random) throw BadArgument("--seed and --random exclude each other");
  // Only steps with an input count towards the script's time; changes of the random value are left
  // out.
  const auto inputs =
      uint64_t(std::count_if(o.steps.begin(), o.steps.end(), [](const ScriptStep& s) { return s.input; }));
  // The product is taken in 64 bits, as it can pass the 32-bit range. With 1000000 inputs a gap of
  // 259 gives 259000000 and is accepted, while 260 gives 260000000 and is refused.
  if (inputs * o.gap > kMostScriptTime)
    throw BadArgument("the inputs times --gap may be at most 259200000 ms (three days of virtual time)");
  // --gap is not among the options refused with --replay.
  if (o.replay && (o.seed || o.random || keys || lang))
    throw BadArgument(
        "--replay plays the record's own seed, inputs and language: no --seed, --random, --keys or --lang");
  return o;
}

}  // namespace mof
