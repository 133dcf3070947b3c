#pragma once
// A game's record as a link to share: any address, or just its fragment,
// ending in #game=DATA, where DATA is the record's text compressed with raw
// DEFLATE and written in base64url without padding.
#include <cstddef>
#include <string>
#include <string_view>

namespace mof {

// A link's record is never let grow beyond this once decompressed.
constexpr size_t kLinkRecordMax = size_t(1) << 20;

// Whether a --replay argument is a link rather than a file: it holds a '#'
// fragment or an address's "://". Such an argument is never opened as a file.
bool looksLikeLink(std::string_view arg);

// The record's text that a link holds; BadRecord says what is wrong with
// the link in one line.
std::string recordTextOfLink(std::string_view link);

// The fragment "#game=DATA" that holds the record's text.
std::string linkFragment(std::string_view recordText);

}  // namespace mof
