#include "tests/support/TestGame.h"

#include "gfx/Pictures.h"

namespace mof::test {

TestGame::TestGame() : text(TextRenderer::open()), g(pf, *text), loop(pf), app(g, loop) {
  pf.attachScreen(g.Display[0].px);
  pf.onSoundLine = [this](const std::string& line) { sounds.push_back(line); };
  pf.onPinRandom = [this](double r) { g.rng.pin(r); };
  loadPictures(g.pic);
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
