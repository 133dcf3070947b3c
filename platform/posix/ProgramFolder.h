#pragma once
#include <string>

namespace mof {

// The folder that holds the running executable, ending in '/', found from
// the executable itself (not from the current directory).
std::string programFolderOfExecutable();

}  // namespace mof
