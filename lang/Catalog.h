#pragma once
// A compiled gettext message catalogue (.mo), read from memory.
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace mof {

struct BadCatalog : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Catalog {
 public:
  Catalog() = default;
  // Keeps views into `mo`, which must outlive the catalogue. Throws
  // BadCatalog for bytes that are not a whole catalogue.
  explicit Catalog(std::span<const uint8_t> mo);

  // The translation of msgid in context; nothing if it has none.
  std::optional<std::string_view> find(std::string_view context, std::string_view msgid) const;
  size_t size() const { return entries_.size(); }

 private:
  // "context\x04msgid" -> translation, sorted by key.
  std::vector<std::pair<std::string_view, std::string_view>> entries_;
};

}  // namespace mof
