#pragma once
// The built-in pictures (embedded PNG files) and their start-up frames.
#include "gfx/Game.h"

namespace mof {

// Decodes the embedded pictures onto their surfaces.
void loadPictures(Pictures& pic);
// The graded ring frame of the seven faces.
void MakeFaceWaku(Game& g);
// The two-line brown frame of the eleven card plates.
void MakeKeikakuWaku(Game& g);

}  // namespace mof
