#include "record/RecordFiles.h"

#include <fstream>
#include <sstream>

#include "platform/Printable.h"

namespace mof {

Record loadRecord(const std::string& path, std::string_view gameVersion) {
  const std::string shown = printable(path);
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) throw BadRecord(shown + ": cannot be read");
  try {
    return readRecord(text.str(), gameVersion);
  } catch (const BadRecord& e) {
    throw BadRecord(shown + ": " + e.what());
  }
}

}  // namespace mof
