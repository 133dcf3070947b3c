// The game in the web page: the page calls mof_play() once the player has
// started it, and again for each new game.
#include <emscripten.h>

#include <exception>
#include <map>
#include <ostream>
#include <streambuf>
#include <string>

#include "PageRecord.h"
#include "Watching.h"
#include "app/CommandLine.h"
#include "app/PlayerInput.h"
#include "app/ReadyGame.h"
#include "app/Trace.h"
#include "lang/Language.h"
#include "mofurican/Version.h"
#include "platform/web/WebPlatform.h"
#include "record/RecordingPlatform.h"
#include "text/table/TableText.h"

namespace {

// clang-format off
EM_JS(void, page_trace, (const char* line), { MofPage.trace(UTF8ToString(line)); });
EM_JS(void, page_sound, (const char* line), { MofPage.soundLog(UTF8ToString(line)); });
EM_JS(void, page_problem, (const char* text), { MofPage.problem(UTF8ToString(text)); });
EM_JS(void, page_finished, (int day, int score), { MofPage.finished(day, score); });
EM_JS(void, page_bad_record, (const char* text), { MofPage.badRecord(UTF8ToString(text)); });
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

// What the page asks for: a new game, the stored one continued, or a
// record watched.
enum class Mode { New, Continue, Watch };

// The picture the last game ended on, drawn again when the page's size
// changes after the end.
mof::Surface lastPicture;

// The game on its platform, traced for the tests, to its end.
// input: the player's, when the game is played rather than watched.
void run(mof::Platform& pf, mof::WebPlatform& web, const mof::RandomSetting& random, mof::Language language,
         bool testing, mof::PlayerInput* input, mof::PageRecord* record) {
  using namespace mof;
  static TableText text;
  ReadyGame game(pf, text, random, nullptr, language);
  if (input) input->shows(game.g.st);
  if (record) record->shows(game.g.st);
  LineBuffer lines;
  std::ostream trace(&lines);
  if (testing) {
    Random& rng = game.g.rng;
    web.onPinRandom = [&rng](double r) { rng.pin(r); };
  }
  TracedApp traced(game.app, game.g, testing ? &trace : nullptr);
  game.run(traced);
  lastPicture = game.g.Display[kScreen].px;
  if (record) record->ended(game.g.st);
  page_finished(game.g.st.Day, int(game.g.st.Score));
}

void play(const mof::TestHooks& hooks, mof::Language language, Mode mode, std::string_view stored) {
  using namespace mof;
  const bool testing = hooks.seed || hooks.random || hooks.trace;
  auto soundLine = [](const std::string& line) { page_sound(line.c_str()); };
  WebPlatform web;
  if (mode == Mode::Watch) {
    const Record rec = readRecord(stored, kVersion);
    WatchPlatform watched(web, rec);
    if (testing) web.onSoundLine = soundLine;
    return run(watched, web, {rec.header.seed, std::nullopt}, rec.header.language, testing, nullptr, nullptr);
  }
  PageRecord record =
      mode == Mode::Continue ? PageRecord::continued(stored) : PageRecord::fresh(hooks, language);
  PlayerInput input(web);
  RecordingPlatform pf(input, [&record](const RecordEntry& e) { record.take(e); });
  pf.playFirst(record.playFirst());
  if (testing) pf.onSoundLine = soundLine;
  run(pf, web, record.random(), record.language(), testing, &input, &record);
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

// The last game's picture at the page's size now, once it has ended.
extern "C" EMSCRIPTEN_KEEPALIVE void mof_redraw() {
  if (lastPicture.width() == 0) return;
  mof::WebPlatform web;
  web.attachScreen(lastPicture);
  web.present();
}

// seed, random: the page's ?test-seed= and ?test-random= (empty: not set);
// trace: "1" for ?test-trace (the trace and sound log with the clock's
// seed); chosen: the language the player chose ("" for none), else the
// browser's first language (as "en_US") decides, as the desktop's locale
// does; mode: "new", "continue" or "watch", with the record's text.
// Returns 2 for a record that cannot be played (said by page_bad_record).
extern "C" EMSCRIPTEN_KEEPALIVE int mof_play(const char* seed, const char* random, const char* trace,
                                             const char* chosen, const char* browser, const char* mode,
                                             const char* stored) {
  settings = {{"?test-seed", seed}, {"?test-random", random}, {"LANGUAGE", browser}};
  if (*trace) settings["?test-trace"] = trace;
  try {
    // Refused as the runner refuses its --seed with --random.
    const mof::TestHooks hooks =
        mof::readTestHooks(&setting, {"?test-seed", "?test-random", "?test-trace", nullptr});
    if (hooks.seed && hooks.random)
      throw mof::BadCommandLine("?test-seed and ?test-random exclude each other");
    const std::string_view asked = mode;
    const Mode m = asked == "watch" ? Mode::Watch : asked == "continue" ? Mode::Continue : Mode::New;
    play(hooks, mof::languageNamed(chosen).value_or(mof::languageFromLocale(&setting)), m, stored);
    return 0;
  } catch (const mof::BadRecord& e) {
    page_bad_record(e.what());
    return 2;
  } catch (const std::exception& e) {
    page_problem(e.what());
    return 1;
  }
}
