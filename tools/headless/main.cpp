// mofurican-headless: the game on virtual time, driven by a key script.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/ReadyGame.h"
#include "app/Trace.h"
#include "platform/ProgramFolder.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tools/headless/Options.h"
#include "tools/headless/Shot.h"

namespace {

constexpr const char* kName = "mofurican-headless";

struct Outputs {
  std::ofstream traceFile, soundFile;
  std::ostream* trace = nullptr;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> shot{nullptr, &std::fclose};
};

// Opens every output before the game starts, so a bad path costs nothing.
void openOutputs(const mof::RunnerOptions& o, Outputs& out) {
  if (o.trace && *o.trace == "-") {
    out.trace = &std::cout;
  } else if (o.trace) {
    out.traceFile.open(*o.trace);
    if (!out.traceFile) throw mof::BadArgument("cannot write the trace to '" + *o.trace + "'");
    out.trace = &out.traceFile;
  }
  if (o.soundLog) {
    out.soundFile.open(*o.soundLog);
    if (!out.soundFile) throw mof::BadArgument("cannot write the sound log to '" + *o.soundLog + "'");
  }
  if (o.shot) {
    out.shot.reset(std::fopen(o.shot->c_str(), "wb"));
    if (!out.shot) throw mof::BadArgument("cannot write the screenshot to '" + *o.shot + "'");
  }
}

int run(const mof::RunnerOptions& o, Outputs& out) {
  using namespace mof;
  std::unique_ptr<TextRenderer> text = TextRenderer::open();
  HeadlessPlatform pf;
  pf.setProgramFolder(programFolderOfExecutable());
  ReadyGame game(pf, *text, {o.seed, o.random}, nullptr, o.language);
  Random& rng = game.g.rng;
  pf.onPinRandom = [&rng](double r) { rng.pin(r); };
  if (o.soundLog) pf.onSoundLine = [&out](const std::string& line) { out.soundFile << line << '\n'; };
  for (const ScriptStep& step : o.steps) pf.addStep(step);

  TracedApp traced(game.app, game.g, out.trace);
  traced.onOfficeReady = [&pf, &o] { pf.startScript(o.gap); };
  game.run(traced);

  if (out.shot && !writePng(out.shot.get(), game.g.Display[0].px)) {
    std::cerr << kName << ": could not write the screenshot\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    mof::RunnerOptions options = mof::parseRunnerOptions(argc, argv);
    Outputs out;
    openOutputs(options, out);
    return run(options, out);
  } catch (const mof::BadArgument& e) {
    std::cerr << kName << ": " << e.what() << '\n';
    return 2;
  } catch (const mof::FontMissing& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
}
