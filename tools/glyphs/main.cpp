// mofurican-glyphs: rasterises every glyph the game can draw into a C++
// source of plain data (text/table/GlyphTable.h), with the desktop's FreeType
// path. The characters are printable ASCII (digits, signs, Latin letters)
// and every character inside the quoted texts of the given files: the game's
// sources and the translations' PO files, so a new text or language joins
// by itself.
//
//   mofurican-glyphs OUT.cpp FILE...
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "text/Glyphs.h"

namespace {

using namespace mof;

// The text styles the game writes in: 10 and 11 points, plain and bold.
constexpr int kPoints[] = {10, 11};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// \uXXXX or \UXXXXXXXX at text[i] (after the backslash and the letter).
void addEscape(const std::string& text, size_t& i, int digits, std::set<char32_t>& out) {
  char32_t cp = 0;
  for (int k = 0; k < digits && i < text.size(); ++k, ++i) {
    int d = hexDigit(text[i]);
    if (d < 0) return;
    cp = cp * 16 + char32_t(d);
  }
  out.insert(cp);
}

// Every character inside "..." outside comments: C++ sources and PO files
// alike (a '#' line of a PO file holds no quotes that matter: skipped too).
void collectQuoted(const std::string& text, bool po, std::set<char32_t>& out) {
  size_t i = 0;
  auto skipTo = [&](std::string_view end) {
    size_t at = text.find(end, i);
    i = at == std::string::npos ? text.size() : at + end.size();
  };
  while (i < text.size()) {
    char c = text[i];
    bool lineStart = i == 0 || text[i - 1] == '\n';
    if ((po && c == '#' && lineStart) || text.compare(i, 2, "//") == 0) {
      skipTo("\n");
    } else if (!po && text.compare(i, 2, "/*") == 0) {
      skipTo("*/");
    } else if (!po && c == '\'') {
      i += text.compare(i, 2, "'\\") == 0 ? 4 : 3;  // a character literal
    } else if (c == '"') {
      for (++i; i < text.size() && text[i] != '"';) {
        if (text[i] == '\\' && i + 1 < text.size()) {
          char e = text[i + 1];
          i += 2;
          if (e == 'u') addEscape(text, i, 4, out);
          if (e == 'U') addEscape(text, i, 8, out);
          continue;
        }
        out.insert(nextCodePoint(text, i));
      }
      ++i;
    } else {
      ++i;
    }
  }
}

bool endsWith(const std::string& s, std::string_view end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

std::set<char32_t> charactersOf(const std::vector<std::string>& files) {
  std::set<char32_t> chars;
  for (char32_t c = 0x20; c < 0x7F; ++c) chars.insert(c);
  for (const std::string& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    collectQuoted(text, endsWith(file, ".po") || endsWith(file, ".pot"), chars);
  }
  for (char32_t c : {U'\n', U'\r', U'\t'}) chars.erase(c);
  return chars;
}

void writeTable(std::ostream& out, GlyphSource& glyphs, const std::set<char32_t>& chars) {
  std::ostringstream entries, coverage;
  size_t offset = 0, count = 0;
  for (char32_t cp : chars) {
    for (int points : kPoints) {
      for (bool bold : {false, true}) {
        int ppem = pixelsPerEm(points);
        const GlyphView& g = glyphs.glyph({cp, uint8_t(ppem), bold});
        entries << "    {0x" << std::hex << uint32_t(cp) << std::dec << ", " << ppem << ", " << int(bold)
                << ", " << g.left << ", " << g.top << ", " << g.width << ", " << g.rows << ", " << g.advance
                << ", " << offset << "},\n";
        for (int y = 0; y < g.rows; ++y) {
          coverage << "   ";
          for (int x = 0; x < g.width; ++x) coverage << ' ' << int(g.coverage[y * g.pitch + x]) << ',';
          coverage << '\n';
        }
        offset += size_t(g.width) * g.rows;
        ++count;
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
  if (argc < 3) {
    std::cerr << "usage: mofurican-glyphs OUT.cpp FILE...\n";
    return 2;
  }
  try {
    std::set<char32_t> chars = charactersOf({argv + 2, argv + argc});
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
