/*
 * Turns the program's arguments into a CommandLine, the test variables of the environment into
 * TestHooks, and a language into the help text. OptionWords walks the arguments and splits off a
 * value written after '='; parseCommandLine matches the name and asks for a value just where the
 * option takes one. Bad input from either source leaves as BadCommandLine, so a caller that gets a
 * result need not check the ranges again.
 */
#include "app/CommandLine.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "lang/LanguageList.h"
#include "platform/Printable.h"

namespace mof {

namespace {

// {codes} and {names} are places for withLanguages to fill, which usage() passes the text through;
// keep them when rewording.
constexpr std::string_view kEnglishUsage =
    "Usage: mofurican [-h|--help] [--version] [--scale N] [--fullscreen] [--integer-scale]\n"
    "                 [--lang {codes}] [--continue] [--games] [--replay FILE|LINK]\n"
    "                 [--link FILE]\n"
    "  --scale N     show the window N times as large (N = 1 to 4; default: the\n"
    "                largest that fits the screen)\n"
    "  --fullscreen  start in fullscreen\n"
    "  --integer-scale  in fullscreen, only whole multiples of the picture (by\n"
    "                default the largest size that fits)\n"
    "  --lang L      play in language L: {names};\n"
    "                default: the desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES,\n"
    "                LANG), Japanese when it is Japanese or not set\n"
    "  --continue    continue the last unfinished game (every game is recorded in\n"
    "                $XDG_DATA_HOME/mofurican/games, by default\n"
    "                ~/.local/share/mofurican/games; the last 100 are kept)\n"
    "  --games       list the recorded games, newest first: date, language, day\n"
    "                reached, score, how it ended, file\n"
    "  --replay FILE|LINK  watch a recorded game (a file, or a link ending in\n"
    "                #game=...) at its own pace: 1 2 4 8 its speed, Space pause\n"
    "                and go on, T take over and play on from there (the record is\n"
    "                copied into a new record, the original kept), Esc leave\n"
    "  --link FILE   print the link that holds a record file, to add to the\n"
    "                address of the game's web page (ADDRESS#game=...)\n"
    "  -h, --help    show this help and end\n"
    "  --version     show the version and end\n"
    "A value may also follow its option after '=': --scale=2, --lang=en.\n"
    "Keys besides the game's: F11 or Alt+Enter fullscreen and back, M sound off\n"
    "and on, - and + quieter and louder, F12 a screenshot into the pictures folder.\n"
    "A gamepad plays too: d-pad or left stick left and right, d-pad down or A to\n"
    "play a card, Back to quit.\n";

// Describes the same options as the English text, so a change to an option has to be made in both.
constexpr std::string_view kJapaneseUsage =
    "使い方: mofurican [-h|--help] [--version] [--scale N] [--fullscreen] [--integer-scale]\n"
    "                 [--lang {codes}] [--continue] [--games] [--replay FILE|LINK]\n"
    "                 [--link FILE]\n"
    "  --scale N     ウィンドウを N 倍の大きさで表示する（N は 1～4。指定がなければ\n"
    "                画面に収まるいちばん大きな倍率）\n"
    "  --fullscreen  フルスクリーンで始める\n"
    "  --integer-scale  フルスクリーンでも整数倍だけで表示する（指定がなければ\n"
    "                画面に収まるいちばん大きな大きさ）\n"
    "  --lang L      言語 L で遊ぶ: {names}。\n"
    "                指定がなければデスクトップの言語（LANGUAGE、LC_ALL、LC_MESSAGES、\n"
    "                LANG）に従い、日本語のときと設定がないときは日本語\n"
    "  --continue    終わっていない最後のゲームのつづきから遊ぶ（ゲームはすべて\n"
    "                $XDG_DATA_HOME/mofurican/games、なければ\n"
    "                ~/.local/share/mofurican/games に記録され、最新の 100 が残る）\n"
    "  --games       記録したゲームを新しい順に一覧する（日時、言語、たどり着いた日、\n"
    "                スコア、終わり方、ファイル）\n"
    "  --replay FILE|LINK  記録したゲーム（ファイルか、#game=... で終わるリンク）を\n"
    "                記録どおりの速さで見る。1 2 4 8 で速さ、スペースで一時停止と\n"
    "                再開、T で引き継いでそこから遊ぶ（記録は新しい記録にコピーされ、\n"
    "                もとの記録はそのまま）、Esc でやめる\n"
    "  --link FILE   記録ファイルを収めたリンクを表示する（ゲームのウェブページの\n"
    "                アドレスのあとに付ける: アドレス#game=...）\n"
    "  -h, --help    この説明を表示して終わる\n"
    "  --version     バージョンを表示して終わる\n"
    "値は '=' のあとにも書けます: --scale=2、--lang=en。\n"
    "ゲームのキーのほかに: F11 か Alt+Enter でフルスクリーンとウィンドウの切り替え、\n"
    "M で音を消す・戻す、- と + で音量を下げる・上げる、F12 でスクリーンショットを\n"
    "ピクチャフォルダに保存。\n"
    "ゲームパッドでも遊べます: 十字キーか左スティックの左右でカーソル、十字キーの下か\n"
    "A でカードを出す、Back でやめる。\n";

}  // namespace

// Every language other than Japanese gets the English help.
std::string usage(Language language) {
  return withLanguages(language.japanese() ? kJapaneseUsage : kEnglishUsage);
}

// Since i_ starts at 0 and is raised before it is used, the program's own name in argv[0] is
// skipped.
bool OptionWords::next() {
  if (++i_ >= argc_) return false;
  const std::string_view word = argv_[i_];
  // Only words with two dashes are split, so "-h=1" stays whole and is refused as unknown. In
  // "--scale=2" the '=' is at 7: the name is "--scale" and the value "2".
  const size_t equals = word.starts_with("--") ? word.find('=') : word.npos;
  name_ = word.substr(0, equals);
  // This points into argv, so the text stays valid as long as argv does. It is set anew for each
  // word, or a value would carry over to the next option. "--scale=" gives an empty string, not
  // null.
  inline_ = equals == word.npos ? nullptr : argv_[i_] + equals + 1;
  return true;
}

// Call this at most once per option: without an inline value each call uses up a word. The next
// word is taken whatever it looks like, so "--lang --games" reads "--games" as the language.
const char* OptionWords::value() {
  if (inline_) return inline_;
  return i_ + 1 < argc_ ? argv_[++i_] : nullptr;
}

namespace {

// The whole text must be the number. "12x" stops early, "+3" and a leading space are not read by
// from_chars, a value too large for Number sets ec, and an unsigned Number takes no minus sign;
// all of these give nullopt.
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
  // strtod would also skip leading spaces and read a plus sign or words such as "inf"; looking at
  // the first character keeps those out.
  const bool plain =
      !s.empty() && (std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '.' || s[0] == '-');
  // These letters mark hexadecimal reals such as "0x1p-2", which strtod would accept. An exponent
  // as in "1e-3" still passes.
  if (!plain || s.find_first_of("xXpP") != std::string::npos) return std::nullopt;
  char* end = nullptr;
  double value = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size()) return std::nullopt;
  return value;
}

// A missing value, a text that is no whole number and a number out of range all get the same
// message; "2.5" fails because parsing stops at the point.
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

// A null code means that --lang came last without a value, so the message then leaves out the "not
// '...'" part.
Language languageOf(const char* code) {
  if (std::optional<Language> l = code ? languageNamed(code) : std::nullopt) return *l;
  throw BadCommandLine("--lang wants " + languageCodes() + (code ? ", not '" + printable(code) + "'" : ""));
}

// The whole line is read before anything is acted on, so a bad word after --help is still refused.
// When an option is repeated the last one counts: "--scale=2 --scale=3" gives 3.
CommandLine parseCommandLine(int argc, const char* const* argv) {
  CommandLine cl;
  OptionWords words(argc, argv);
  while (words.next()) {
    const std::string_view name = words.name();
    // A new option without a value belongs in this list as well as in the chain below; otherwise
    // "--name=value" would be accepted and its value dropped.
    const bool flag = name == "--help" || name == "-h" || name == "--version" || name == "--fullscreen" ||
                      name == "--integer-scale" || name == "--continue" || name == "--games";
    if (flag && words.hasInlineValue())
      throw BadCommandLine(std::string(name) + " takes no value (see --help)");
    if (name == "--help" || name == "-h") {
      cl.help = true;
    } else if (name == "--version") {
      cl.version = true;
    } else if (name == "--fullscreen") {
      cl.fullscreen = true;
    } else if (name == "--integer-scale") {
      cl.integerScale = true;
    } else if (name == "--continue") {
      cl.continueLast = true;
    } else if (name == "--games") {
      cl.listGames = true;
    } else if (name == "--replay" || name == "--link") {
      const char* value = words.value();
      // "--replay=" has a value, but an empty one, and is refused like a missing one.
      if (!value || !*value)
        throw BadCommandLine(std::string(name) + " wants a record file" +
                             (name == "--replay" ? " or a link" : ""));
      (name == "--replay" ? cl.replay : cl.link) = value;
    } else if (name == "--scale") {
      cl.scale = scaleOf(words.value());
    } else if (name == "--lang") {
      cl.language = languageOf(words.value());
    } else {
      throw BadCommandLine("unknown argument '" + printable(name) + "' (see --help)");
    }
  }
  // Tested after the loop, so the order of the two options makes no difference.
  if (cl.replay && cl.continueLast) throw BadCommandLine("--replay and --continue cannot go together");
  return cl;
}

// The names for seed and random must not be null, as they go straight to the lookup; those for
// trace and soundLog may be.
TestHooks readTestHooks(EnvLookup lookup, const TestHookNames& names) {
  TestHooks hooks;
  if (const char* s = setting(lookup, names.seed)) {
    hooks.seed = parseNumber<unsigned long long>(s);
    if (!hooks.seed) throw BadCommandLine(std::string(names.seed) + " wants a whole number");
  }
  if (const char* r = setting(lookup, names.random)) {
    hooks.random = parseReal(r);
    // Written as a negation so that a NaN, which parseReal lets through as "-nan" and which fails
    // both comparisons, is refused too.
    if (!hooks.random || !(*hooks.random >= 0 && *hooks.random < 1)) {
      throw BadCommandLine(std::string(names.random) + " wants a number from 0 up to (not including) 1");
    }
  }
  if (const char* t = names.trace ? setting(lookup, names.trace) : nullptr) hooks.trace = t;
  if (const char* l = names.soundLog ? setting(lookup, names.soundLog) : nullptr) hooks.soundLog = l;
  return hooks;
}

}  // namespace mof
