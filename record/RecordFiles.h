#pragma once
// Records as files: read whole, and the desktop's folder of them.
#include <string>
#include <string_view>

#include "record/RecordFormat.h"

namespace mof {

// The record in file path; BadRecord names the file, and the line.
Record loadRecord(const std::string& path, std::string_view gameVersion);

}  // namespace mof
