// The page asks the program where the picture goes, so that the page and
// the desktop's fullscreen follow one rule (platform/Placement.h).
#include <emscripten.h>

#include <algorithm>

#include "platform/Placement.h"

// The picture's size on a room of w x h device pixels and the whole number
// its pixels are enlarged by first: three numbers at the address returned.
// wholeOnly: whole multiples only; step: a reduced size in multiples of it.
extern "C" EMSCRIPTEN_KEEPALIVE const int* mof_placement(int w, int h, int wholeOnly, int step) {
  static int shown[3];
  const mof::Placement p =
      mof::fullscreenPlacement({std::max(w, 1), std::max(h, 1)}, wholeOnly != 0, std::max(step, 1));
  shown[0] = p.w;
  shown[1] = p.h;
  shown[2] = p.scale;
  return shown;
}
