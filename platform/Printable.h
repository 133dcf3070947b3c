#pragma once
#include <string>
#include <string_view>

namespace mof {

// text with its control characters written out (\n, \t, \x1b, ...), so that
// a message quoting it stays on one line.
std::string printable(std::string_view text);

}  // namespace mof
