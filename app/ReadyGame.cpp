/*
 * Puts one game together on a platform and runs it; language, screen, pictures and random source
 * are all set in the constructor, because run() starts with Form_Load, which already draws.
 */
#include "app/ReadyGame.h"

namespace mof {

ReadyGame::ReadyGame(Platform& pf, TextRenderer& text, const RandomSetting& random, const Pictures* decoded,
                     Language language)
    : g(pf, text), loop(pf), app(g, loop) {
  g.st.language = language;
  pf.attachScreen(g.Display[kScreen].px);
  if (pf.pixels() == Pixels::None) {
    sizePictures(g.pic);
  } else if (decoded) {
    g.pic = *decoded;
  } else {
    loadPictures(g.pic, language);
  }
  if (random.seed) g.rng.seed(*random.seed);
  if (random.pinned) g.rng.pin(*random.pinned);
}

void ReadyGame::run(Handlers& handlers) {
  app.Form_Load();
  loop.run(handlers);
}

const Pictures& sharedPictures() {
  // Decoded at the first call and kept for later ones.
  static const Pictures pictures = [] {
    Pictures p;
    loadPictures(p);
    return p;
  }();
  return pictures;
}

}  // namespace mof
