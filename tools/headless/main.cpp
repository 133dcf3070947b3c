// mofurican-headless: the game on virtual time, driven by a key script.
#include <iostream>
#include <memory>
#include <optional>

#include "app/ReadyGame.h"
#include "app/Trace.h"
#include "mofurican/Version.h"
#include "pictures/PngWrite.h"
#include "platform/Printable.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/posix/ProgramFolder.h"
#include "record/PlaybackPlatform.h"
#include "record/RecordFiles.h"
#include "tools/headless/Options.h"
#include "tools/headless/Output.h"
#include "tools/headless/SharedOutputs.h"

namespace {

constexpr const char* kName = "mofurican-headless";

// An output not asked for stays empty. One not yet committed removes its temporary when this is
// destroyed, so an exception during the game leaves older ordinary files as they were.
struct Outputs {
  std::optional<mof::Output> trace, soundLog, shot;

  // Completes every file that was written whole; the first that was not is
  // told.
  void commit() {
    // The failure is held until the loop ends: if the trace fails, the sound log and the
    // screenshot are still put in place, and the trace's message is the one thrown.
    std::optional<mof::WriteFailed> failed;
    for (auto* out : {&trace, &soundLog, &shot}) {
      try {
        if (*out) (*out)->commit();
      } catch (const mof::WriteFailed& e) {
        if (!failed) failed = e;
      }
    }
    if (failed) throw *failed;
  }
};

// Opens every output before the game starts, so a bad path costs nothing.
void openOutputs(const mof::RunnerOptions& o, Outputs& out) {
  try {
    if (o.trace) out.trace.emplace(*o.trace, "the trace");
    if (o.soundLog) out.soundLog.emplace(*o.soundLog, "the sound log");
    if (o.shot) out.shot.emplace(*o.shot, "the screenshot");
  } catch (const mof::WriteFailed& e) {
    // A path that cannot be opened counts as a mistake on the command line and ends with status 2;
    // a write that fails later ends with 1.
    throw mof::BadArgument(e.what());
  }
}

int run(const mof::RunnerOptions& o, const std::optional<mof::Record>& record, Outputs& out) {
  using namespace mof;
  std::unique_ptr<TextRenderer> text = TextRenderer::open();
  const Pixels pixels = out.shot ? Pixels::Kept : Pixels::None;
  std::unique_ptr<HeadlessPlatform> played = record ? std::make_unique<PlaybackPlatform>(*record, pixels)
                                                    : std::make_unique<HeadlessPlatform>(0, pixels);
  HeadlessPlatform& pf = *played;
  pf.setProgramFolder(programFolderOfExecutable());
  RandomSetting random{o.seed, o.random};
  if (record) random.seed = record->header.seed;
  ReadyGame game(pf, *text, random, nullptr, record ? record->header.language : o.language);
  Random& rng = game.g.rng;
  // The callback refers into game, so it must not be called once game is gone; the platform,
  // declared earlier, outlives it.
  pf.onPinRandom = [&rng](double r) { rng.pin(r); };
  if (out.soundLog)
    pf.onSoundLine = [&out](const std::string& line) { out.soundLog->stream() << line << '\n'; };
  for (const ScriptStep& step : o.steps) pf.addStep(step);

  TracedApp traced(game.app, game.g, out.trace ? &out.trace->stream() : nullptr);
  // The steps added above wait until the office is ready. With a record they are never started.
  if (!record) traced.onOfficeReady = [&pf, &o] { pf.startScript(o.gap); };
  try {
    game.run(traced);
  } catch (const BadRecord& e) {
    // A record can open well and still fail while it is played. o.replay is set whenever there is
    // a record, so it can be read here to name the source.
    throw BadRecord(recordSourceName(*o.replay) + ": " + e.what());
  }

  // A failed picture only marks its stream bad: commit() then reports it like any other failed
  // write, after trying the trace and the sound log too.
  if (out.shot && !writePng(out.shot->stream(), game.g.Display[0].px))
    out.shot->stream().setstate(std::ios::badbit);
  out.commit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    mof::RunnerOptions options = mof::parseRunnerOptions(argc, argv);
    if (options.help) {
      std::cout << mof::runnerUsage();
      return 0;
    }
    if (options.version) {
      std::cout << kName << ' ' << mof::kVersion << '\n';
      return 0;
    }
    mof::refuseSharedOutputs(options);
    // Must come before openOutputs(), which makes the first temporaries: a stop signal in between
    // would leave them behind.
    mof::removeTemporariesOnStop();
    std::optional<mof::Record> record;
    // Read before the outputs are opened, so a refused record makes no temporary.
    if (options.replay) record = mof::openRecord(*options.replay, mof::kVersion);
    // Declared inside the try block, so uncommitted temporaries are gone before a handler prints
    // its message.
    Outputs out;
    openOutputs(options, out);
    return run(options, record, out);
  } catch (const mof::BadArgument& e) {
    std::cerr << kName << ": " << e.what() << '\n';
    return 2;
  } catch (const mof::BadRecord& e) {
    std::cerr << kName << ": " << e.what() << '\n';
    return 2;
  } catch (const mof::WriteFailed& e) {
    std::cerr << kName << ": " << e.what() << '\n';
    return 1;
  } catch (const mof::FontMissing& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
}
