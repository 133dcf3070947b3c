#pragma once
// Rasterised glyphs and how a line of them is laid on a surface; shared by
// the FreeType renderer and the renderer over a built-in glyph table.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "base/Surface.h"
#include "text/Text.h"

namespace mof {

// One rasterised glyph: 8-bit coverage, its offset from the pen on the
// baseline, and the pen advance in pixels.
struct GlyphView {
  int left = 0, top = 0, width = 0, rows = 0, pitch = 0, advance = 0;
  const uint8_t* coverage = nullptr;
};

struct GlyphKey {
  char32_t cp = 0;
  uint8_t ppem = 0;
  bool bold = false;
  bool latin = false;  // from the Latin face
  bool operator==(const GlyphKey&) const = default;
  auto operator<=>(const GlyphKey&) const = default;
};

// 96 dots per inch: 10 pt is 13 pixels per em, 11 pt is 15.
int pixelsPerEm(int points);

// The characters a Latin style takes from the Latin face: printable ASCII
// and the ellipsis.
bool latinDrawn(char32_t cp);

// Decodes one code point at s[i] and moves i past it; a broken sequence gives
// the replacement character and skips one byte.
char32_t nextCodePoint(std::string_view s, size_t& i);

// Where the glyphs of a line come from.
class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  // Pixels from the top of the line box down to the baseline.
  virtual int ascender(int ppem) = 0;
  // Valid until the next call.
  virtual const GlyphView& glyph(GlyphKey key) = 0;
};

// Paints the glyphs of utf8 with the top-left of the line box at (x, y) and
// marks the painted area changed.
void paintLine(Surface& s, int x, int y, std::string_view utf8, const TextStyle& style, GlyphSource& glyphs);

// The desktop's own rasteriser: the face fontconfig finds, through FreeType,
// without a cache. Throws FontMissing.
std::unique_ptr<GlyphSource> openFreeTypeGlyphs();

}  // namespace mof
