#include "tests/support/TestGame.h"

#include <memory>

namespace mof::test {

namespace {

// One renderer for every game of a test program: finding the face is slow.
TextRenderer& sharedText() {
  static std::unique_ptr<TextRenderer> text = TextRenderer::open();
  return *text;
}

}  // namespace

TestGame::TestGame(Pixels pixels) : pf(0, pixels), game(pf, sharedText(), {}, &sharedPictures()) {
  pf.onSoundLine = [this](const std::string& line) { sounds.push_back(line); };
  pf.onPinRandom = [this](double r) { g.rng.pin(r); };
}

void TestGame::toOffice() {
  app.Form_Load();
  loop.run(app, [this] { return app.officeReady(); });
}

std::vector<std::string> TestGame::soundsSince(size_t from) const {
  std::vector<std::string> out;
  for (size_t i = from; i < sounds.size(); ++i) out.push_back(sounds[i].substr(sounds[i].find(' ') + 1));
  return out;
}

}  // namespace mof::test
