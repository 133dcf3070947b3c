#pragma once
// Surfaces as PNG files: the runner's --shot and the window's screenshots.
#include <ostream>

#include "base/Surface.h"

namespace mof {

// Writes s as an 8-bit RGB PNG; false when it could not be written.
bool writePng(std::ostream& out, const Surface& s);

}  // namespace mof
