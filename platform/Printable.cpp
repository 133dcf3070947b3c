/*
 * Copies text byte by byte, replacing control bytes with escapes: 0x1b becomes the four characters
 * \x1b.
 */
#include "platform/Printable.h"

#include <cstdio>

namespace mof {

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Unsigned, because a negative char, as in UTF-8 text, would pass the < 0x20 test.
    auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", byte);
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace mof
