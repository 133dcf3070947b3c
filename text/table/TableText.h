#pragma once
// Text drawn from the built-in glyph table: the same pixels as the desktop's
// FreeType renderer, without a font file or FreeType.
#include <memory>
#include <set>

#include "text/Glyphs.h"
#include "text/Text.h"

namespace mof {

class TableText : public TextRenderer {
 public:
  TableText();
  ~TableText() override;
  void draw(Surface& s, int x, int y, std::string_view utf8, const TextStyle& style) override;

  // Glyphs asked for that the table lacks (drawn as nothing).
  const std::set<GlyphKey>& missing() const;

 private:
  struct Source;
  std::unique_ptr<Source> source_;
};

}  // namespace mof
