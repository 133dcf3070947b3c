#pragma once
// The languages there are, written into texts about the game (the help).
#include <string>
#include <string_view>

namespace mof {

// `text` with {codes} written as "ja|en" and {names} as
// "ja (日本語), en (English)", each language named in itself.
std::string withLanguages(std::string_view text);

// Every `placeholder` in `text` replaced by `with`.
void replaceAll(std::string& text, std::string_view placeholder, const std::string& with);

}  // namespace mof
