#pragma once
// Every glyph the game can draw, rasterised at build time by the desktop's
// own FreeType path (tools/glyphs) and compiled in as plain data.
#include <cstddef>
#include <cstdint>

namespace mof::glyph_table {

struct Entry {
  char32_t cp;
  uint8_t ppem;
  uint8_t bold;
  uint8_t latin;  // from the Latin face
  int8_t left, top;
  uint8_t width, rows, advance;
  uint32_t offset;  // into kCoverage; width x rows bytes
};

struct Ascender {
  uint8_t ppem, pixels;
};

// Sorted by (cp, ppem, bold, latin).
extern const Entry kEntries[];
extern const size_t kEntryCount;
extern const Ascender kAscenders[];
extern const size_t kAscenderCount;
extern const uint8_t kCoverage[];

}  // namespace mof::glyph_table
