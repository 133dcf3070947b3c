#pragma once
// Two outputs of one run must not name the same file: one would replace the
// other, or their bytes would mix.
#include "tools/headless/Options.h"

namespace mof {

// Throws BadArgument when two of the outputs name one file (whatever the
// spelling or the links on the way) or both go to standard output. Devices
// such as /dev/null may be named twice.
void refuseSharedOutputs(const RunnerOptions& o);

}  // namespace mof
