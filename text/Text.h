#pragma once
// Text through FreeType, with the faces fontconfig finds: IPAPGothic first,
// then any Japanese sans-serif; for the Latin letters of English texts,
// DejaVu Sans Condensed, hinted for small sizes. 96 dots per inch; bold by
// emboldening the outline; glyphs cached.
#include <memory>
#include <stdexcept>
#include <string_view>

#include "base/Surface.h"

namespace mof {

struct TextStyle {
  int points = 9;
  bool bold = false;
  Rgb color{};
  // Latin letters, figures and punctuation in the Latin face (English
  // texts); everything else, and every Japanese text, in the Japanese face.
  bool latin = false;
};

// No usable Japanese face. what() is one line for the player.
struct FontMissing : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TextRenderer {
 public:
  // Finds and opens the face; throws FontMissing. The game always caches
  // glyphs; switching the cache off is for measuring it.
  enum class Caching { On, Off };
  static std::unique_ptr<TextRenderer> open(Caching caching = Caching::On);
  virtual ~TextRenderer() = default;

  // Paints the glyphs of utf8 with the top-left of the line box at (x, y);
  // the background stays as it was. Marks the painted area changed.
  virtual void draw(Surface& s, int x, int y, std::string_view utf8, const TextStyle& style) = 0;
};

}  // namespace mof
