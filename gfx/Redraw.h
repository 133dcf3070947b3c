#pragma once
// Rectangle moves between the Display surfaces, for the panels' redraws.
#include "game/Game.h"

namespace mof {

// Places that more than one redraw touches (the panels: base/Layout.h).
constexpr int kFaceSize = 96;

// Rectangle r of Display(PB) onto the same place of Display(PA).
inline void copyArea(Game& g, int PA, int PB, Rect r) {
  copyRect(g.Display[PA].px, r.x, r.y, r.w, r.h, g.Display[PB].px, r.x, r.y);
}
// Restore from the base layer onto the composition buffer.
inline void restoreArea(Game& g, Rect r) { copyArea(g, kBuffer, kBase, r); }
// Composition buffer onto the screen.
inline void presentArea(Game& g, Rect r) { copyArea(g, kScreen, kBuffer, r); }

}  // namespace mof
