/*
 * Holds a colour as three bytes and converts it to and from a 0x00RRGGBB word, ignoring the top
 * byte when unpacking.
 */
#pragma once
// A 24-bit colour.
#include <cstdint>

namespace mof {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  constexpr uint32_t packed() const { return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b; }
  static constexpr Rgb fromPacked(uint32_t p) { return {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)}; }
  constexpr bool operator==(const Rgb&) const = default;
};

constexpr Rgb kBlack{0, 0, 0};

}  // namespace mof
