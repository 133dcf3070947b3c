/*
 * Builds the sound log's lines and reads an effect's number back from its path.
 */
#include "platform/SoundLog.h"

#include <cstdlib>

namespace mof {

int effectNumber(const std::string& path) {
  // The last "se" counts, so the folder in ".../se/se7" is passed over and atoi reads "7".
  size_t name = path.rfind("se");
  if (path.empty() || name == std::string::npos) return 0;
  return std::atoi(path.c_str() + name + 2);
}

std::string effectLogLine(uint32_t t, const std::string& path) {
  if (path.empty()) return std::to_string(t) + " se stop";
  return std::to_string(t) + " se " + path.substr(path.rfind("se") + 2);
}

std::string mediaLogLine(uint32_t t, std::string_view command) {
  return std::to_string(t) + " mci " + std::string(command);
}

}  // namespace mof
