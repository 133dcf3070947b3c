/*
 * Moves the shown horoi along a lane; one that lands exactly on 720 is not yet sent back to 240.
 */
#include "sim/Horoi.h"

#include "gfx/Field.h"

namespace mof {

namespace {

constexpr int kLaneEnd = 720, kLaneStart = 240;

}  // namespace

void moveHoroi(Game& g) {
  GameState& st = g.st;
  const int n = horoiShown(st);
  for (int i = 1; i <= n; ++i) {
    st.HoroiX[i] = Integer(st.HoroiX[i] + st.HoroiSpeed[i] + g.rng.draw(3));
    if (st.HoroiX[i] > kLaneEnd) st.HoroiX[i] = kLaneStart;
  }
}

}  // namespace mof
