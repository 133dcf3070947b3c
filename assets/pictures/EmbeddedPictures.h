#pragma once
// The picture files built into the program, by name (the file name without
// ".png": "chip", "face0" … "face6", "plate0" … "plate10", "kanban", "rogo").
#include <cstdint>
#include <span>
#include <string_view>

namespace mof {

// The bytes of the named PNG file; empty if there is no such picture.
std::span<const uint8_t> embeddedPicture(std::string_view name);

}  // namespace mof
