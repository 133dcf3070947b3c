// libFuzzer driver of the catalogue reader: whatever the bytes, a
// catalogue is read or refused, without reading past them, and every
// translation it finds lies inside them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "lang/Catalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const mof::Catalog catalog(std::span<const uint8_t>(data, size));
    // Keys taken from the bytes themselves, so that some are found.
    for (size_t at = 0; at + 1 < size && at < 4096; at += 7) {
      const std::string_view key(reinterpret_cast<const char*>(data + at), std::min<size_t>(size - at, 12));
      for (std::string_view context : {std::string_view(), key.substr(0, 3)}) {
        if (auto found = catalog.find(context, key)) {
          const auto* begin = reinterpret_cast<const uint8_t*>(found->data());
          if (!found->empty() && (begin < data || begin + found->size() > data + size)) std::abort();
        }
      }
    }
  } catch (const mof::BadCatalog&) {
  }
  return 0;
}
