#include <fontconfig/fontconfig.h>
#include <ft2build.h>

#include "text/Glyphs.h"
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mof {

namespace {

constexpr const char* kNoFontMessage =
    "mofurican: no Japanese font found — install the Debian package fonts-ipafont-gothic";

// The Latin face: made for reading on screens at small sizes, hinted, and
// narrow enough for the boxes the Japanese texts were written for.
constexpr const char* kLatinFamily = "DejaVu Sans Condensed";
constexpr const char* kLatinBold = "DejaVu Sans Condensed:bold";

// A face is good enough only if it has these: kana, a few kanji, the marks of
// the game's texts (plus printable ASCII, checked separately).
constexpr std::u32string_view kNeededCharacters =
    U"あいうえおかがきくけこさざしじすせそただちっつてでとどなにぬねのはばぱひびふへほまみむめもゃやゅゆょよ"
    U"らりるれろわをんアイウエオカガキクケコサシスセソタチッツテトナニヌネノハパヒフヘホマミムメモャヤュユ"
    U"ョヨラリルレロワヲンー資金社長倒産株式会"
    U"…【】☆▼～！？×＝１２３\u3000";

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
    uint32_t h = (uint32_t(k.cp) * 2654435761u) ^ (uint32_t(k.ppem) << 2 | k.bold << 1 | k.latin) * 40503u;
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

bool coversLatin(FT_Face face) {
  for (char32_t c = 0x20; c < 0x7F; ++c)
    if (FT_Get_Char_Index(face, c) == 0) return false;
  return FT_Get_Char_Index(face, U'…') != 0;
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

// The face in file, if it opens, is scalable and covers what is needed.
FaceHandle openFace(FT_Library library, const FaceFile& file, bool (*covers)(FT_Face)) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.path.c_str(), file.index, &face)) return nullptr;
  FaceHandle handle(face);
  if (!FT_IS_SCALABLE(face) || !covers(face)) return nullptr;
  return handle;
}

// True when fontconfig's font is of the Latin family, and bold if asked.
bool isLatinFamily(FcPattern* font, bool bold) {
  int weight = 0;
  FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
  if (bold && weight < FC_WEIGHT_BOLD) return false;
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i)
    if (std::string_view(reinterpret_cast<const char*>(family)) == kLatinFamily) return true;
  return false;
}

// The Latin face, regular or bold; none when fontconfig has no such face
// (it always offers some other) or it lacks a Latin letter: the Japanese
// face then draws the Latin letters too.
FaceHandle latinFace(FT_Library library, bool bold) {
  std::vector<FaceFile> files;
  FcResult result;
  FcPattern* pattern = preparedPattern(bold ? kLatinBold : kLatinFamily);
  if (!pattern) return nullptr;
  if (FcPattern* font = FcFontMatch(nullptr, pattern, &result)) {
    if (isLatinFamily(font, bold)) addFaceFile(files, font);
    FcPatternDestroy(font);
  }
  FcPatternDestroy(pattern);
  return files.empty() ? nullptr : openFace(library, files[0], coversLatin);
}

// One face, at the size last asked of it.
class SizedFace {
 public:
  explicit SizedFace(FaceHandle face) : face_(std::move(face)) {}
  FT_Face at(int ppem) {
    if (ppem != sizeSet_) FT_Set_Pixel_Sizes(face_.get(), 0, FT_UInt(ppem));
    sizeSet_ = ppem;
    return face_.get();
  }

 private:
  FaceHandle face_;
  int sizeSet_ = 0;
};

// Rasterises each glyph as it is asked for, with the faces it was opened
// on: Latin glyphs from the Latin faces when there are any (bold from the
// bold face, else emboldened), the rest from the Japanese face.
class FreeTypeGlyphs : public GlyphSource {
 public:
  FreeTypeGlyphs(LibraryHandle library, FaceHandle japanese, FaceHandle latin, FaceHandle latinBold)
      : library_(std::move(library)), japanese_(std::move(japanese)) {
    if (latin) latin_.emplace(std::move(latin));
    if (latin_ && latinBold) latinBold_.emplace(std::move(latinBold));
    ascender_.fill(-1);
  }

  // The Japanese face's: a line box is the same in either face.
  int ascender(int ppem) override {
    if (ascender_[ppem] < 0)
      ascender_[ppem] = int16_t((japanese_.at(ppem)->size->metrics.ascender + 63) >> 6);
    return ascender_[ppem];
  }

  // A glyph that cannot be drawn has an empty bitmap (and, when even
  // loading fails, no advance).
  const GlyphView& glyph(GlyphKey key) override {
    rendered_ = {};
    const bool boldFace = key.latin && key.bold && latinBold_;
    SizedFace& sized = boldFace ? *latinBold_ : key.latin && latin_ ? *latin_ : japanese_;
    FT_Face face = sized.at(key.ppem);
    FT_UInt index = FT_Get_Char_Index(face, key.cp);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP)) return rendered_;
    FT_GlyphSlot slot = face->glyph;
    rendered_.advance = int((slot->advance.x + 32) >> 6);
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return rendered_;
    if (key.bold && !boldFace) FT_Outline_Embolden(&slot->outline, boldStrength(key.ppem));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
      return rendered_;
    const FT_Bitmap& b = slot->bitmap;
    rendered_.left = slot->bitmap_left;
    rendered_.top = slot->bitmap_top;
    rendered_.width = int(b.width);
    rendered_.rows = int(b.rows);
    rendered_.pitch = b.pitch;
    rendered_.coverage = b.buffer;
    return rendered_;
  }

 private:
  // Outline widening for bold, in 26.6 pixels: a twentieth of the em.
  static FT_Pos boldStrength(int ppem) { return FT_Pos(ppem) * 64 / 20; }

  LibraryHandle library_;
  SizedFace japanese_;  // the faces after the library: closed before it
  std::optional<SizedFace> latin_, latinBold_;
  std::array<int16_t, 256> ascender_{};
  GlyphView rendered_;
};

// The rasterised glyphs kept for the next time they are drawn.
class CachedGlyphs : public GlyphSource {
 public:
  explicit CachedGlyphs(std::unique_ptr<GlyphSource> source) : source_(std::move(source)) {}
  int ascender(int ppem) override { return source_->ascender(ppem); }
  const GlyphView& glyph(GlyphKey key) override {
    if (const GlyphView* cached = cache_.find(key)) return *cached;
    const GlyphView& rendered = source_->glyph(key);
    if (const GlyphView* stored = cache_.store(key, rendered)) return *stored;
    return rendered;
  }

 private:
  std::unique_ptr<GlyphSource> source_;
  GlyphCache cache_;
};

class FreeTypeRenderer : public TextRenderer {
 public:
  explicit FreeTypeRenderer(std::unique_ptr<GlyphSource> glyphs) : glyphs_(std::move(glyphs)) {}
  void draw(Surface& s, int x, int y, std::string_view utf8, const TextStyle& style) override {
    paintLine(s, x, y, utf8, style, *glyphs_);
  }

 private:
  std::unique_ptr<GlyphSource> glyphs_;
};

}  // namespace

std::unique_ptr<GlyphSource> openFreeTypeGlyphs() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) throw FontMissing(kNoFontMessage);
  LibraryHandle libraryHandle(library);
  for (const FaceFile& file : candidateFaces()) {
    FaceHandle face = openFace(library, file, coversGameText);
    if (face)
      return std::make_unique<FreeTypeGlyphs>(std::move(libraryHandle), std::move(face),
                                              latinFace(library, false), latinFace(library, true));
  }
  throw FontMissing(kNoFontMessage);
}

std::unique_ptr<TextRenderer> TextRenderer::open(Caching caching) {
  std::unique_ptr<GlyphSource> glyphs = openFreeTypeGlyphs();
  if (caching == Caching::On) glyphs = std::make_unique<CachedGlyphs>(std::move(glyphs));
  return std::make_unique<FreeTypeRenderer>(std::move(glyphs));
}

}  // namespace mof
