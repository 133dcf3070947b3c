/*
 * Paints a line of UTF-8 text by decoding one code point at a time, fetching its coverage from a
 * GlyphSource and blending that over the surface's pixels. paintLine drives the loop and moves the
 * pen by each glyph's advance. The areas that blend reports are united, so the surface is told of
 * the change once, after the last glyph.
 */
#include "text/Glyphs.h"

#include <algorithm>
#include <cmath>

namespace mof {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

Rect unite(Rect a, Rect b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  int x1 = std::min(a.x, b.x), y1 = std::min(a.y, b.y);
  int x2 = std::max(a.x + a.w, b.x + b.w), y2 = std::max(a.y + a.h, b.y + b.h);
  return {x1, y1, x2 - x1, y2 - y1};
}

uint32_t mix(uint32_t under, Rgb c, unsigned a) {
  if (a == 255) return c.packed();
  auto channel = [&](unsigned over, unsigned shift) {
    unsigned u = (under >> shift) & 0xFF;
    // Adding 127 rounds to the nearest value: 255 over 0 at coverage 128 gives (32640 + 127) / 255
    // = 128.
    return ((over * a + u * (255 - a) + 127) / 255) << shift;
  };
  return channel(c.r, 16) | channel(c.g, 8) | channel(c.b, 0);
}

// Lays g's coverage over s in colour c with its top-left at (gx, gy);
// returns the part of s it covered.
Rect blend(Surface& s, int gx, int gy, const GlyphView& g, Rgb c) {
  Rect area = clipTo(s, {gx, gy, g.width, g.rows});
  for (int y = area.y; y < area.y + area.h; ++y) {
    // Moved back by gx so that the surface's own x indexes both cov and px, even when clipping cut
    // off the glyph's left columns.
    const uint8_t* cov = g.coverage + ptrdiff_t(y - gy) * g.pitch - gx;
    uint32_t* px = s.row(y);
    for (int x = area.x; x < area.x + area.w; ++x)
      if (cov[x] != 0) px[x] = mix(px[x], c, cov[x]);
  }
  return area;
}

}  // namespace

int pixelsPerEm(int points) { return std::clamp(int(std::lround(points * 96.0 / 72.0)), 1, 255); }

bool latinDrawn(char32_t cp) { return (cp >= 0x20 && cp < 0x7F) || cp == U'…'; }

char32_t nextCodePoint(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return uint8_t(s[k]); };
  uint8_t lead = byte(i);
  // Length 0 marks bytes that cannot start a sequence: continuation bytes, 0xC0 and 0xC1, and 0xF5
  // upwards.
  int length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
  if (length == 1) return ++i, lead;
  if (length == 0 || i + length > s.size()) return ++i, kReplacement;
  char32_t cp = lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return ++i, kReplacement;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Indexed by length, to refuse overlong forms: E0 80 80 decodes to 0, below the 0x800 that three
  // bytes must reach.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return ++i, kReplacement;
  i += length;
  return cp;
}

void paintLine(Surface& s, int x, int y, std::string_view utf8, const TextStyle& style, GlyphSource& glyphs) {
  if (!s.keepsPixels()) return;
  int ppem = pixelsPerEm(style.points);
  int baseline = y + glyphs.ascender(ppem);
  int pen = x;
  Rect painted{};
  for (size_t i = 0; i < utf8.size();) {
    const char32_t cp = nextCodePoint(utf8, i);
    const GlyphView& g = glyphs.glyph({cp, uint8_t(ppem), style.bold, style.latin && latinDrawn(cp)});
    painted = unite(painted, blend(s, pen + g.left, baseline - g.top, g, style.color));
    pen += g.advance;
  }
  if (!painted.empty()) s.changed(painted);
}

}  // namespace mof
