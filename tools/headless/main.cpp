// mofurican-headless: the game on virtual time, driven by a key script.
#include <iostream>
#include <memory>
#include <optional>

#include "app/ReadyGame.h"
#include "app/Trace.h"
#include "mofurican/Version.h"
#include "pictures/PngWrite.h"
#include "platform/ProgramFolder.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tools/headless/Options.h"
#include "tools/headless/Output.h"
#include "tools/headless/SharedOutputs.h"

namespace {

constexpr const char* kName = "mofurican-headless";

struct Outputs {
  std::optional<mof::Output> trace, soundLog, shot;

  // Completes every file that was written whole; the first that was not is
  // told.
  void commit() {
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
    throw mof::BadArgument(e.what());
  }
}

int run(const mof::RunnerOptions& o, Outputs& out) {
  using namespace mof;
  std::unique_ptr<TextRenderer> text = TextRenderer::open();
  HeadlessPlatform pf(0, out.shot ? Pixels::Kept : Pixels::None);
  pf.setProgramFolder(programFolderOfExecutable());
  ReadyGame game(pf, *text, {o.seed, o.random}, nullptr, o.language);
  Random& rng = game.g.rng;
  pf.onPinRandom = [&rng](double r) { rng.pin(r); };
  if (out.soundLog)
    pf.onSoundLine = [&out](const std::string& line) { out.soundLog->stream() << line << '\n'; };
  for (const ScriptStep& step : o.steps) pf.addStep(step);

  TracedApp traced(game.app, game.g, out.trace ? &out.trace->stream() : nullptr);
  traced.onOfficeReady = [&pf, &o] { pf.startScript(o.gap); };
  game.run(traced);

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
      std::cout << mof::kRunnerUsage;
      return 0;
    }
    if (options.version) {
      std::cout << kName << ' ' << mof::kVersion << '\n';
      return 0;
    }
    mof::refuseSharedOutputs(options);
    mof::removeTemporariesOnStop();
    Outputs out;
    openOutputs(options, out);
    return run(options, out);
  } catch (const mof::BadArgument& e) {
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
