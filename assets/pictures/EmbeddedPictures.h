#pragma once
// The picture files built into the program, by name (the file name without
// ".png": "chip", "face0" … "face6", "plate0" … "plate10", "kanban", "rogo").
// The pictures with words have one more version per language, named with
// its code: "plate0-en" … "plate10-en", "kanban-en".
#include <cstdint>
#include <span>
#include <string_view>

namespace mof {

// The bytes of the named PNG file; empty if there is no such picture.
std::span<const uint8_t> embeddedPicture(std::string_view name);
// The names of every picture.
std::span<const std::string_view> embeddedPictureNames();

}  // namespace mof
