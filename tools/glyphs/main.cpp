// mofurican-glyphs: rasterises every glyph the game can draw into a C++
// source of plain data (text/table/GlyphTable.h), with the desktop's FreeType
// path: printable ASCII and every character of the game's own text tables,
// in every language it has, so a new text or language joins by itself; the
// Latin letters also from the Latin face, as English texts draw them.
//
//   mofurican-glyphs OUT.cpp
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "lang/Language.h"
#include "lang/Texts.h"
#include "text/Glyphs.h"

namespace {

using namespace mof;

// The text styles the game writes in: 10 and 11 points, plain and bold.
constexpr int kPoints[] = {10, 11};

// Printable ASCII (digits, signs, Latin letters) and every character of
// every text of every language, also as the screen shows it at its widest.
std::set<char32_t> charactersOfTexts() {
  std::set<char32_t> chars;
  for (char32_t c = 0x20; c < 0x7F; ++c) chars.insert(c);
  auto add = [&](std::string_view text) {
    for (size_t i = 0; i < text.size();) chars.insert(nextCodePoint(text, i));
  };
  const std::span<const TextEntry> entries = textEntries();
  for (const Language& language : languages()) {
    const std::span<const std::string_view> texts = textsOf(language);
    for (size_t i = 0; i < entries.size() && i < texts.size(); ++i) {
      add(texts[i]);
      if (entries[i].widest) add(entries[i].widest(texts[i]));
    }
  }
  return chars;
}

// One entry and its coverage bytes; returns how many bytes.
size_t writeEntry(std::ostream& entries, std::ostream& coverage, GlyphKey key, const GlyphView& g,
                  size_t offset) {
  entries << "    {0x" << std::hex << uint32_t(key.cp) << std::dec << ", " << int(key.ppem) << ", "
          << int(key.bold) << ", " << int(key.latin) << ", " << g.left << ", " << g.top << ", " << g.width
          << ", " << g.rows << ", " << g.advance << ", " << offset << "},\n";
  for (int y = 0; y < g.rows; ++y) {
    coverage << "   ";
    for (int x = 0; x < g.width; ++x) coverage << ' ' << int(g.coverage[y * g.pitch + x]) << ',';
    coverage << '\n';
  }
  return size_t(g.width) * g.rows;
}

// Each character in every style, and in the Latin face too where English
// texts take it from there; in the order of GlyphKey.
void writeTable(std::ostream& out, GlyphSource& glyphs, const std::set<char32_t>& chars) {
  std::ostringstream entries, coverage;
  size_t offset = 0, count = 0;
  for (char32_t cp : chars) {
    for (int points : kPoints) {
      for (bool bold : {false, true}) {
        for (bool latin : {false, true}) {
          if (latin && !latinDrawn(cp)) continue;
          const GlyphKey key{cp, uint8_t(pixelsPerEm(points)), bold, latin};
          offset += writeEntry(entries, coverage, key, glyphs.glyph(key), offset);
          ++count;
        }
      }
    }
  }
  out << "// Made by mofurican-glyphs: do not edit.\n#include \"text/table/GlyphTable.h\"\n\n"
      << "namespace mof::glyph_table {\n\nconst Entry kEntries[] = {\n"
      << entries.str() << "};\nconst size_t kEntryCount = " << count
      << ";\n\nconst Ascender kAscenders[] = {\n";
  for (int points : kPoints)
    out << "    {" << pixelsPerEm(points) << ", " << glyphs.ascender(pixelsPerEm(points)) << "},\n";
  out << "};\nconst size_t kAscenderCount = " << std::size(kPoints) << ";\n\nconst uint8_t kCoverage[] = {\n"
      << coverage.str() << "    0};\n\n}  // namespace mof::glyph_table\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: mofurican-glyphs OUT.cpp\n";
    return 2;
  }
  try {
    std::set<char32_t> chars = charactersOfTexts();
    std::unique_ptr<GlyphSource> glyphs = openFreeTypeGlyphs();
    std::ostringstream text;
    writeTable(text, *glyphs, chars);
    std::ofstream out(argv[1], std::ios::binary);
    if (!(out << text.str())) throw std::runtime_error(std::string("cannot write ") + argv[1]);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "mofurican-glyphs: " << e.what() << '\n';
    return 1;
  }
}
