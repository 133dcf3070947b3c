/*
 * Draws text from the compiled-in glyph table through the shared paintLine. Source answers its
 * requests by searching the table, and records each key it cannot find, which missing() then
 * reports.
 */
#include "text/table/TableText.h"

#include <algorithm>

#include "text/table/GlyphTable.h"

namespace mof {

namespace table = glyph_table;

namespace {
GlyphKey keyOf(const table::Entry& e) { return {e.cp, e.ppem, e.bold != 0, e.latin != 0}; }
}  // namespace

struct TableText::Source : GlyphSource {
  int ascender(int ppem) override {
    for (size_t i = 0; i < table::kAscenderCount; ++i)
      if (table::kAscenders[i].ppem == ppem) return table::kAscenders[i].pixels;
    return ppem;
  }

  const GlyphView& glyph(GlyphKey key) override {
    const table::Entry* end = table::kEntries + table::kEntryCount;
    // The binary search holds only while kEntries is sorted as GlyphKey compares: cp, ppem, bold,
    // latin.
    const table::Entry* e = std::lower_bound(table::kEntries, end, key,
                                             [](const table::Entry& a, GlyphKey k) { return keyOf(a) < k; });
    if (e == end || keyOf(*e) != key) {
      missing.insert(key);
      view = {};
      return view;
    }
    // The pitch is the width because the table's rows are packed without padding.
    view = {e->left, e->top, e->width, e->rows, e->width, e->advance, table::kCoverage + e->offset};
    return view;
  }

  GlyphView view;
  std::set<GlyphKey> missing;
};

TableText::TableText() : source_(std::make_unique<Source>()) {}
// Defined here because unique_ptr needs the complete Source to destroy it.
TableText::~TableText() = default;

void TableText::draw(Surface& s, int x, int y, std::string_view utf8, const TextStyle& style) {
  paintLine(s, x, y, utf8, style, *source_);
}

const std::set<GlyphKey>& TableText::missing() const { return source_->missing; }

}  // namespace mof
