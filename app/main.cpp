// mofurican: the game in its window.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "app/PlayerInput.h"
#include "app/ReadyGame.h"
#include "app/Trace.h"
#include "desktop/GameList.h"
#include "desktop/Recorder.h"
#include "desktop/WatchTitle.h"
#include "mofurican/Version.h"
#include "pictures/PngWrite.h"
#include "platform/Printable.h"
#include "platform/comforts/DesktopPlatform.h"
#include "platform/posix/StopSignals.h"
#include "record/RecordFiles.h"
#include "record/RecordingPlatform.h"

namespace {

constexpr const char* kName = "mofurican";

// std::getenv returns a plain char*, so its type does not fit EnvLookup; this wrapper's does.
const char* environment(const char* name) { return std::getenv(name); }

// The window's scale and title and the player's settings; the command line
// wins over the settings file.
mof::DesktopSetup desktopSetup(const mof::CommandLine& cl, mof::Language language) {
  using namespace mof;
  DesktopSetup setup;
  setup.language = language;
  setup.settingsFile = settingsPath();
  std::string complaint;
  // A complaint about the settings is printed but does not stop the game, which goes on with the
  // settings returned.
  setup.settings = loadSettings(setup.settingsFile, &complaint);
  if (!complaint.empty()) std::cerr << kName << ": " << complaint << '\n';
  // The two options can only switch a setting on; without them the value from the file stands.
  if (cl.fullscreen) setup.settings.fullscreen = true;
  if (cl.integerScale) setup.settings.integerScale = true;
  setup.scale = SdlWindow::fittingScale(cl.scale);
  // Only a scale that was asked for and had to be reduced is reported.
  if (cl.scale && setup.scale < *cl.scale) {
    std::cerr << kName << ": a window of --scale " << *cl.scale << " does not fit the screen; using --scale "
              << setup.scale << '\n';
  }
  setup.png = &writePng;
  return setup;
}

// A file a test hook names, opened for writing.
void openHook(std::ofstream& file, const std::optional<std::string>& path, const char* what) {
  // Without a path the stream stays closed, and play() then never writes to it.
  if (!path) return;
  file.open(*path);
  if (!file)
    throw std::runtime_error(std::string(kName) + ": cannot write " + what + " to '" + mof::printable(*path) +
                             "'");
}

// Sets up a new, continued or watched game, runs it and closes its record. The order of the locals
// matters: each layer refers to those declared before it, and the callbacks hold references to the
// files, the recorder and the platform, so these must be destroyed after the objects that use
// them.
int play(const mof::CommandLine& cl, const mof::TestHooks& hooks) {
  using namespace mof;
  std::ofstream traceFile, soundFile;
  openHook(traceFile, hooks.trace, "the trace");
  openHook(soundFile, hooks.soundLog, "the sound log");
  std::optional<Recorder> recorder;
  if (cl.replay) recorder = Recorder::watched(*cl.replay, environment, std::cerr);
  if (cl.continueLast) recorder = Recorder::continued(environment, std::cerr);
  // parseCommandLine refuses --replay together with --continue, so at most one of the lines above
  // has made a recorder; this covers the case of neither.
  if (!recorder)
    recorder =
        Recorder::fresh(hooks, cl.language.value_or(languageFromLocale(environment)), environment, std::cerr);
  // --lang reaches only a fresh game. For the other two the recorder is made without it and names
  // the language itself.
  const Language language = recorder->language();
  DesktopPlatform real(desktopSetup(cl, language));
  std::unique_ptr<TextRenderer> text = TextRenderer::open();
  PlayerInput input(real);
  // Input passes from the window through PlayerInput to the recording layer, so a mouse press
  // arrives here already turned into keys.
  RecordingPlatform pf(input, [&recorder](const RecordEntry& e) { recorder->take(e); });
  WatchPace pace(input);
  if (cl.replay) {
    pf.watchFirst(recorder->playFirst(), pace);
    pf.onTakeOver = [&recorder](const std::vector<RecordEntry>& played) { recorder->takeOver(played); };
    pace.onChange = [&real, language](const WatchState& s) { real.setTitle(watchTitle(language, s)); };
  } else {
    pf.playFirst(recorder->playFirst());
  }
  if (hooks.soundLog)
    pf.onSoundLine = [&soundFile](const std::string& line) { soundFile << line << '\n' << std::flush; };
  ReadyGame game(pf, *text, recorder->random(), nullptr, language);
  TracedApp traced(game.app, game.g, hooks.trace ? &traceFile : nullptr);
  // Needed before the loop starts: until then PlayerInput has no game state to look up a press in,
  // and the press stands for no key.
  input.shows(game.g.st);
  stopSignalsAskToEnd();
  try {
    game.run(traced);
  } catch (const BadRecord& e) {
    // When watching, the message is given the name of the file or link it is about; otherwise the
    // exception goes on unchanged.
    if (!cl.replay) throw;
    throw BadRecord(recordSourceName(*cl.replay) + ": " + e.what());
  }
  // Reached only when run() returns normally; an exception leaves the function without this call.
  recorder->ended(game.g.st);
  return 0;
}

// The help or the version on stdout; a failed write is said.
int show(std::string_view text) {
  // The flush comes before the test because a full disk or a closed output may show only when the
  // buffer is really written.
  std::cout << text << std::flush;
  if (std::cout) return 0;
  std::cerr << kName << ": cannot write to standard output\n";
  return 1;
}

// --link on stdout.
int printLink(const std::string& path) { return show(mof::linkOfRecordFile(path, mof::kVersion) + "\n"); }

// --games on stdout.
int listRecordedGames() {
  // The list goes into a string first, so an exception while it is made leaves nothing half
  // printed.
  std::unique_ptr<mof::TextRenderer> text = mof::TextRenderer::open();
  std::ostringstream list;
  mof::listGames(list, environment, *text);
  return show(list.str());
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before everything else, so that it also covers the parsing and the start-up.
  mof::guardSignals();
  mof::CommandLine cl;
  mof::TestHooks hooks;
  try {
    cl = mof::parseCommandLine(argc, argv);
    hooks = mof::readTestHooks(environment);
  } catch (const mof::BadCommandLine& e) {
    std::cerr << kName << ": " << e.what() << '\n';
    // Status 2 stands for bad arguments, test settings or records, 1 for other failures, 0 for
    // success or a requested end.
    return 2;
  }
  // If several of these options are given, the first in this order wins: help, version, the list
  // of games, the link, then play.
  if (cl.help) return show(mof::usage(cl.language.value_or(mof::languageFromLocale(environment))));
  if (cl.version) return show(std::string(kName) + ' ' + mof::kVersion + "\n");
  try {
    if (cl.listGames) return listRecordedGames();
    if (cl.link) return printLink(*cl.link);
    return play(cl, hooks);
  } catch (const mof::QuitRequested&) {
    return 0;  // asked to end before the game was under way
  } catch (const mof::BadRecord& e) {
    std::cerr << kName << ": " << e.what() << '\n';
    return 2;
  } catch (const std::exception& e) {
    // No display, no window, no font, no trace file: one line each.
    std::cerr << e.what() << '\n';
    // The program's name is not put in front here, since messages such as openHook's already begin
    // with it.
    return 1;
  }
}
