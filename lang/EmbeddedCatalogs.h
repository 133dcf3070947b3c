#pragma once
// The translations built into the program: each po/<code>.po of po/LINGUAS,
// compiled to a message catalogue (.mo) at build time, known by its code.
#include <cstdint>
#include <span>
#include <string_view>

namespace mof {

// The bytes of the catalogue of a language; empty if there is none.
std::span<const uint8_t> embeddedCatalog(std::string_view code);
// The codes of every catalogue, in the order of po/LINGUAS.
std::span<const std::string_view> embeddedCatalogNames();

}  // namespace mof
