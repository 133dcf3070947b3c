#include "gfx/Frames.h"

#include "base/Surface.h"

namespace mof {

namespace {

// The face frame's rings, outside in: the light brown (191,136,95) at
// 10 %, 40 %, 70 % and 100 %, each component rounded.
constexpr Rgb kFaceRings[4] = {{19, 14, 10}, {76, 54, 38}, {134, 95, 66}, {191, 136, 95}};

}  // namespace

void MakeFaceWaku(Game& g) {
  for (Surface& face : g.pic.FaceP)
    for (int j = 0; j < 4; ++j) drawBox(face, j, j, 95 - j, 95 - j, kFaceRings[j]);
}

void MakeKeikakuWaku(Game& g) {
  for (Surface& plate : g.pic.MeiraiP) {
    drawBox(plate, 0, 0, 89, 29, g.st.ColBrown);
    drawBox(plate, 2, 2, 87, 27, g.st.ColBrown);
  }
}

}  // namespace mof
