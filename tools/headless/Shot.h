#pragma once
#include <cstdio>

#include "base/Surface.h"

namespace mof {

// Writes s as an 8-bit RGB PNG; false on failure.
bool writePng(std::FILE* out, const Surface& s);

}  // namespace mof
