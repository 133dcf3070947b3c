/*
 * Reads a gettext catalogue from memory into a sorted list of keys and translations, then answers
 * lookups by binary search. Reader checks the header and the bounds and throws BadCatalog. An
 * empty input gives an empty catalogue, in which lookups find nothing.
 */
#include "lang/Catalog.h"

#include <algorithm>
#include <string>

namespace mof {

namespace {

constexpr uint32_t kMagic = 0x950412de, kSwappedMagic = 0xde120495;

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {
    if (bytes.size() < 28) throw BadCatalog("message catalogue too short");
    const uint32_t magic = word(0);
    if (magic != kMagic && magic != kSwappedMagic) throw BadCatalog("not a message catalogue");
    // swapped_ is still false while the magic is read, so a big-endian file shows it reversed;
    // later words follow the order found here.
    swapped_ = magic == kSwappedMagic;
    // Only the upper half, the major revision, must be 0.
    if (word(4) >> 16 != 0) throw BadCatalog("message catalogue of an unknown revision");
  }

  uint32_t word(size_t at) const {
    if (at + 4 > bytes_.size()) throw BadCatalog("message catalogue cut short");
    uint32_t w = 0;
    for (int i = 0; i < 4; ++i) w |= uint32_t(bytes_[at + i]) << (swapped_ ? 24 - 8 * i : 8 * i);
    return w;
  }

  // The string described by the table entry at `at`: length, then offset.
  std::string_view text(size_t at) const {
    const size_t length = word(at), offset = word(at + 4);
    // The offset is tested first so that the subtraction can't wrap; length must stay below the
    // rest to leave room for the closing zero byte.
    if (offset > bytes_.size() || length >= bytes_.size() - offset || bytes_[offset + length] != 0)
      throw BadCatalog("message catalogue with a broken string");
    return {reinterpret_cast<const char*>(bytes_.data() + offset), length};
  }

 private:
  std::span<const uint8_t> bytes_;
  bool swapped_ = false;
};

}  // namespace

Catalog::Catalog(std::span<const uint8_t> mo) {
  if (mo.empty()) return;
  const Reader r(mo);
  const size_t count = r.word(8), originals = r.word(12), translations = r.word(16);
  // An entry takes 8 bytes in each of two tables, so this bounds the reserve by the input's size.
  if (count > mo.size() / 16) throw BadCatalog("message catalogue with too many entries");
  entries_.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    std::string_view key = r.text(originals + 8 * i), value = r.text(translations + 8 * i);
    if (key.empty()) continue;  // the header
    // Plural forms are separated by zero bytes; only the first is kept.
    entries_.emplace_back(key, value.substr(0, value.find('\0')));
  }
  std::sort(entries_.begin(), entries_.end());
}

std::optional<std::string_view> Catalog::find(std::string_view context, std::string_view msgid) const {
  const std::string key = std::string(context) + '\x04' + std::string(msgid);
  auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                             [](const auto& entry, const std::string& k) { return entry.first < k; });
  // An empty translation counts as none.
  if (it == entries_.end() || it->first != key || it->second.empty()) return std::nullopt;
  return it->second;
}

}  // namespace mof
