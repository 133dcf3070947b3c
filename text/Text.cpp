#include "text/Text.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mof {

namespace {

constexpr const char* kNoFontMessage =
    "mofurican: no Japanese font found — install the Debian package fonts-ipafont-gothic";

// A face is good enough only if it has these: kana, a few kanji, the marks of
// the game's texts (plus printable ASCII, checked separately).
constexpr std::u32string_view kNeededCharacters =
    U"あいうえおかがきくけこさざしじすせそただちっつてでとどなにぬねのはばぱひびふへほまみむめもゃやゅゆょよ"
    U"らりるれろわをんアイウエオカガキクケコサシスセソタチッツテトナニヌネノハパヒフヘホマミムメモャヤュユ"
    U"ョヨラリルレロワヲンー資金社長倒産株式会"
    U"…【】☆▼～！？×＝１２３\u3000";

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at s[i] and moves i past it; a broken sequence gives
// the replacement character and skips one byte.
char32_t nextCodePoint(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return uint8_t(s[k]); };
  uint8_t lead = byte(i);
  int length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
  if (length == 1) return ++i, lead;
  if (length == 0 || i + length > s.size()) return ++i, kReplacement;
  char32_t cp = lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return ++i, kReplacement;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return ++i, kReplacement;
  i += length;
  return cp;
}

Rect unite(Rect a, Rect b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  int x1 = std::min(a.x, b.x), y1 = std::min(a.y, b.y);
  int x2 = std::max(a.x + a.w, b.x + b.w), y2 = std::max(a.y + a.h, b.y + b.h);
  return {x1, y1, x2 - x1, y2 - y1};
}

// 96 dots per inch: 10 pt is 13 pixels per em, 11 pt is 15.
int pixelsPerEm(int points) { return std::clamp(int(std::lround(points * 96.0 / 72.0)), 1, 255); }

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
  bool operator==(const GlyphKey&) const = default;
};

// Fixed-size glyph store: open addressing over slots allocated up front, the
// bitmaps in one arena. When either fills up, everything is dropped at once.
class GlyphCache {
 public:
  static constexpr size_t kSlots = 4096;  // a power of two
  static constexpr size_t kMaxGlyphs = kSlots * 3 / 4;
  static constexpr size_t kArenaBytes = 2 << 20;

  GlyphCache() : entries_(kSlots), arena_(kArenaBytes) {}

  const GlyphView* find(GlyphKey key) const {
    for (size_t at = slotOf(key);; at = (at + 1) % kSlots) {
      const Entry& e = entries_[at];
      if (!e.used) return nullptr;
      if (e.key == key) return &e.view;
    }
  }

  // Keeps a copy of g; nullptr when g alone is larger than the arena.
  const GlyphView* store(GlyphKey key, const GlyphView& g) {
    size_t bytes = size_t(g.width) * g.rows;
    if (bytes > kArenaBytes) return nullptr;
    if (count_ == kMaxGlyphs || arenaUsed_ + bytes > kArenaBytes) clear();
    size_t at = slotOf(key);
    while (entries_[at].used) at = (at + 1) % kSlots;
    Entry& e = entries_[at];
    e = {key, g, true};
    e.view.pitch = g.width;
    e.view.coverage = arena_.data() + arenaUsed_;
    for (int row = 0; row < g.rows; ++row)
      std::copy_n(g.coverage + ptrdiff_t(row) * g.pitch, g.width,
                  arena_.data() + arenaUsed_ + size_t(row) * g.width);
    arenaUsed_ += bytes;
    ++count_;
    return &e.view;
  }

 private:
  struct Entry {
    GlyphKey key;
    GlyphView view;
    bool used = false;
  };

  static size_t slotOf(GlyphKey k) {
    uint32_t h = (uint32_t(k.cp) * 2654435761u) ^ (uint32_t(k.ppem) << 1 | k.bold) * 40503u;
    return h & (kSlots - 1);
  }

  void clear() {
    for (Entry& e : entries_) e.used = false;
    arenaUsed_ = 0;
    count_ = 0;
  }

  std::vector<Entry> entries_;
  std::vector<uint8_t> arena_;
  size_t arenaUsed_ = 0, count_ = 0;
};

struct FaceFile {
  std::string path;
  int index = 0;
};

void addFaceFile(std::vector<FaceFile>& out, FcPattern* font) {
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  out.push_back({reinterpret_cast<const char*>(file), index});
}

FcPattern* preparedPattern(const char* name) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  if (!pattern) return nullptr;
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  return pattern;
}

// The faces to try, best first: the proportional IPA gothic, then whatever
// fontconfig offers as a Japanese sans-serif.
std::vector<FaceFile> candidateFaces() {
  std::vector<FaceFile> out;
  if (!FcInit()) return out;
  FcResult result;
  if (FcPattern* pattern = preparedPattern("IPAPGothic")) {
    if (FcPattern* font = FcFontMatch(nullptr, pattern, &result)) {
      addFaceFile(out, font);
      FcPatternDestroy(font);
    }
    FcPatternDestroy(pattern);
  }
  if (FcPattern* pattern = preparedPattern("sans-serif:lang=ja")) {
    if (FcFontSet* set = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result)) {
      for (int i = 0; i < set->nfont; ++i) addFaceFile(out, set->fonts[i]);
      FcFontSetDestroy(set);
    }
    FcPatternDestroy(pattern);
  }
  return out;
}

bool coversGameText(FT_Face face) {
  for (char32_t c = 0x20; c < 0x7F; ++c)
    if (FT_Get_Char_Index(face, c) == 0) return false;
  return std::all_of(kNeededCharacters.begin(), kNeededCharacters.end(),
                     [&](char32_t c) { return FT_Get_Char_Index(face, c) != 0; });
}

struct LibraryCloser {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryHandle = std::unique_ptr<FT_LibraryRec_, LibraryCloser>;
using FaceHandle = std::unique_ptr<FT_FaceRec_, FaceCloser>;

class FreeTypeRenderer : public TextRenderer {
 public:
  FreeTypeRenderer(LibraryHandle library, FaceHandle face, Caching caching)
      : library_(std::move(library)), face_(std::move(face)), caching_(caching == Caching::On) {
    ascender_.fill(-1);
  }

  void draw(Surface& s, int x, int y, std::string_view utf8, const TextStyle& style) override {
    int ppem = pixelsPerEm(style.points);
    int baseline = y + ascender(ppem);
    int pen = x;
    Rect painted{};
    for (size_t i = 0; i < utf8.size();) {
      const GlyphView& g = glyph({nextCodePoint(utf8, i), uint8_t(ppem), style.bold});
      painted = unite(painted, blend(s, pen + g.left, baseline - g.top, g, style.color));
      pen += g.advance;
    }
    if (!painted.empty()) s.changed(painted);
  }

 private:
  const GlyphView& glyph(GlyphKey key) {
    if (caching_) {
      if (const GlyphView* cached = cache_.find(key)) return *cached;
      render(key);
      if (const GlyphView* stored = cache_.store(key, rendered_)) return *stored;
      return rendered_;
    }
    render(key);
    return rendered_;
  }

  void useSize(int ppem) {
    if (ppem == sizeSet_) return;
    FT_Set_Pixel_Sizes(face_.get(), 0, FT_UInt(ppem));
    sizeSet_ = ppem;
  }

  int ascender(int ppem) {
    if (ascender_[ppem] < 0) {
      useSize(ppem);
      ascender_[ppem] = int16_t((face_->size->metrics.ascender + 63) >> 6);
    }
    return ascender_[ppem];
  }

  // Rasterises key into rendered_; a glyph that cannot be drawn leaves an
  // empty bitmap (and, when even loading fails, no advance).
  void render(GlyphKey key) {
    rendered_ = {};
    useSize(key.ppem);
    FT_UInt index = FT_Get_Char_Index(face_.get(), key.cp);
    if (FT_Load_Glyph(face_.get(), index, FT_LOAD_NO_BITMAP)) return;
    FT_GlyphSlot slot = face_->glyph;
    rendered_.advance = int((slot->advance.x + 32) >> 6);
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return;
    if (key.bold) FT_Outline_Embolden(&slot->outline, boldStrength(key.ppem));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return;
    const FT_Bitmap& b = slot->bitmap;
    rendered_.left = slot->bitmap_left;
    rendered_.top = slot->bitmap_top;
    rendered_.width = int(b.width);
    rendered_.rows = int(b.rows);
    rendered_.pitch = b.pitch;
    rendered_.coverage = b.buffer;
  }

  // Outline widening for bold, in 26.6 pixels: a twentieth of the em.
  static FT_Pos boldStrength(int ppem) { return FT_Pos(ppem) * 64 / 20; }

  // Lays g's coverage over s in colour c with its top-left at (gx, gy);
  // returns the part of s it covered.
  static Rect blend(Surface& s, int gx, int gy, const GlyphView& g, Rgb c) {
    Rect area = clipTo(s, {gx, gy, g.width, g.rows});
    for (int y = area.y; y < area.y + area.h; ++y) {
      const uint8_t* cov = g.coverage + ptrdiff_t(y - gy) * g.pitch - gx;
      uint32_t* px = s.row(y);
      for (int x = area.x; x < area.x + area.w; ++x)
        if (cov[x] != 0) px[x] = mix(px[x], c, cov[x]);
    }
    return area;
  }

  static uint32_t mix(uint32_t under, Rgb c, unsigned a) {
    if (a == 255) return c.packed();
    auto channel = [&](unsigned over, unsigned shift) {
      unsigned u = (under >> shift) & 0xFF;
      return ((over * a + u * (255 - a) + 127) / 255) << shift;
    };
    return channel(c.r, 16) | channel(c.g, 8) | channel(c.b, 0);
  }

  LibraryHandle library_;
  FaceHandle face_;  // after the library: closed before it
  bool caching_;
  int sizeSet_ = 0;
  std::array<int16_t, 256> ascender_{};
  GlyphCache cache_;
  GlyphView rendered_;
};

}  // namespace

std::unique_ptr<TextRenderer> TextRenderer::open(Caching caching) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) throw FontMissing(kNoFontMessage);
  LibraryHandle libraryHandle(library);
  for (const FaceFile& file : candidateFaces()) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.path.c_str(), file.index, &face)) continue;
    FaceHandle faceHandle(face);
    if (FT_IS_SCALABLE(face) && coversGameText(face))
      return std::make_unique<FreeTypeRenderer>(std::move(libraryHandle), std::move(faceHandle), caching);
  }
  throw FontMissing(kNoFontMessage);
}

}  // namespace mof
