/*
 * Puts text, sheet cells and hatching on the display surfaces. MojiSyu stores a style with one
 * surface and Locate draws with it, so the style stays in force there until it is set again.
 */
#include "gfx/Primitives.h"

#include <charconv>
#include <iterator>
#include <string>

namespace mof {

namespace {

constexpr int kTile = 32;
constexpr int kSheetColumns = 6;
constexpr Rgb kHatch{95, 96, 143};

void hatchRows(Surface& s, int x1, int x2, int yFirst, int yLast) {
  for (int y = yFirst; y <= yLast; y += 2) drawLine(s, x1, y, x2, y, kHatch, 1);
}

}  // namespace

std::string numberText(long v) {
  // The digits start at index 1 behind a blank: 3000 is returned from the blank, -50 from its
  // sign. 24 characters are enough for a 64-bit long.
  char text[24] = {' '};
  char* end = std::to_chars(text + 1, std::end(text), v).ptr;
  return std::string(v >= 0 ? text : text + 1, end);
}

void MojiSyu(Game& g, int PA, int PB, int PC, Rgb PL) {
  g.Display[PA].text = {PB, PC == 1, PL, !g.st.language.japanese()};
}

void Locate(Game& g, int PA, int PX, int PY, std::string_view PS) {
  DrawSurface& d = g.Display[PA];
  g.text.draw(d.px, PX, PY, PS, d.text);
}

void Locate(Game& g, int PA, int PX, int PY, long PS) { Locate(g, PA, PX, PY, numberText(PS)); }

void PutChip(Game& g, int PA, int PX, int PY, int PB) {
  int sx = kTile * (PB % kSheetColumns), sy = kTile * (PB / kSheetColumns);
  // The position goes through the game state, so ChipX and ChipY keep the last tile placed. Cell
  // 13 is read from (32, 64).
  g.st.ChipX = Integer(kTile * PX);
  g.st.ChipY = Integer(kTile * PY);
  copyRect(g.Display[PA].px, g.st.ChipX, g.st.ChipY, kTile, kTile, g.pic.Chip, sx, sy);
}

void Tunagi(Game& g, int PA, int PB) {
  copyRect(g.Display[PB].px, 0, 0, kScreenW, kScreenH, g.Display[PA].px, 0, 0);
}

void Kage(Game& g) {
  DrawSurface& base = g.Display[kBase];
  base.lineWidth = 1;
  // Acting-employee and waiting-employees windows, then the company window.
  hatchRows(base.px, 48, 176, 304, 432);
  hatchRows(base.px, 208, 720, 304, 432);
  hatchRows(base.px, 48, 240, 48, 272);
}

}  // namespace mof
