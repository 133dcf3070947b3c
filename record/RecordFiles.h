#pragma once
// Records as files or links: read whole.
#include <string>
#include <string_view>

#include "record/RecordFormat.h"

namespace mof {

// The record in file path; BadRecord names the file, and the line.
Record loadRecord(const std::string& path, std::string_view gameVersion);

// The record a --replay argument names: a file, or a link (see RecordLink.h)
// that is never opened as a file. BadRecord names the file or the link.
Record openRecord(const std::string& fileOrLink, std::string_view gameVersion);

// The link fragment (#game=...) of the record in file path, once it has
// been read as a record of this version. Throws BadRecord.
std::string linkOfRecordFile(const std::string& path, std::string_view gameVersion);

// How a refusal names the record of a --replay argument.
std::string recordSourceName(const std::string& fileOrLink);

}  // namespace mof
