#pragma once
#include <string>

namespace mof {

// The file that path reaches: every link followed (also one whose file is
// not there yet), absolute and normalised; path itself when that fails.
// Writing there instead of over path keeps the player's links as links.
std::string resolvedFile(const std::string& path);

}  // namespace mof
