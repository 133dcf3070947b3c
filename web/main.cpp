// The game in the web page: the page calls mof_play() once the player has
// started it, and again for each new game.
#include <emscripten.h>

#include <exception>
#include <map>
#include <ostream>
#include <streambuf>
#include <string>

#include "app/CommandLine.h"
#include "app/PlayerInput.h"
#include "app/ReadyGame.h"
#include "app/Trace.h"
#include "lang/Language.h"
#include "platform/web/WebPlatform.h"
#include "text/table/TableText.h"

namespace {

// clang-format off
EM_JS(void, page_trace, (const char* line), { MofPage.trace(UTF8ToString(line)); });
EM_JS(void, page_sound, (const char* line), { MofPage.soundLog(UTF8ToString(line)); });
EM_JS(void, page_problem, (const char* text), { MofPage.problem(UTF8ToString(text)); });
EM_JS(void, page_finished, (int day, int score), { MofPage.finished(day, score); });
// clang-format on

// Hands each finished line to the page.
class LineBuffer : public std::streambuf {
 protected:
  int overflow(int c) override {
    if (c == '\n') {
      page_trace(line_.c_str());
      line_.clear();
    } else if (c != traits_type::eof()) {
      line_ += char(c);
    }
    return c;
  }

 private:
  std::string line_;
};

// The page's test settings, read as the desktop reads its environment.
std::map<std::string, std::string> settings;
const char* setting(const char* name) {
  auto it = settings.find(name);
  return it == settings.end() ? nullptr : it->second.c_str();
}

void play(const mof::TestHooks& hooks, mof::Language language) {
  using namespace mof;
  static TableText text;
  WebPlatform pf;
  PlayerInput input(pf);
  ReadyGame game(input, text, {hooks.seed, hooks.random}, nullptr, language);
  input.shows(game.g.st);
  const bool testing = hooks.seed || hooks.random;
  LineBuffer lines;
  std::ostream trace(&lines);
  if (testing) {
    Random& rng = game.g.rng;
    pf.onPinRandom = [&rng](double r) { rng.pin(r); };
    pf.onSoundLine = [](const std::string& line) { page_sound(line.c_str()); };
  }
  TracedApp traced(game.app, game.g, testing ? &trace : nullptr);
  game.run(traced);
  page_finished(game.g.st.Day, int(game.g.st.Score));
}

}  // namespace

// The language the page's own words and switch show: the one the player
// chose if the game has it, else the browser's first language (as "en_US")
// by the desktop's rule, as mof_play chooses.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mof_language(const char* chosen, const char* browser) {
  static std::string code;
  settings = {{"LANGUAGE", browser}};
  code = mof::languageNamed(chosen).value_or(mof::languageFromLocale(&setting)).code;
  return code.c_str();
}

// seed, random: the page's ?test-seed= and ?test-random= (empty: not set);
// chosen: the language the player chose ("" for none), else the browser's
// first language (as "en_US") decides, as the desktop's locale does.
extern "C" EMSCRIPTEN_KEEPALIVE int mof_play(const char* seed, const char* random, const char* chosen,
                                             const char* browser) {
  settings = {{"?test-seed", seed}, {"?test-random", random}, {"LANGUAGE", browser}};
  try {
    // Refused as the runner refuses its --seed with --random.
    const mof::TestHooks hooks =
        mof::readTestHooks(&setting, {"?test-seed", "?test-random", nullptr, nullptr});
    if (hooks.seed && hooks.random)
      throw mof::BadCommandLine("?test-seed and ?test-random exclude each other");
    play(hooks, mof::languageNamed(chosen).value_or(mof::languageFromLocale(&setting)));
    return 0;
  } catch (const std::exception& e) {
    page_problem(e.what());
    return 1;
  }
}
