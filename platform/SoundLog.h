#pragma once
// The sound requests in the words of the runner's sound log, one line each:
// "<t> se <n>", "<t> se stop", "<t> mci <command>".
#include <cstdint>
#include <string>
#include <string_view>

namespace mof {

// The number of effect path ".../se/se7" (7); 0 for the empty path (stop).
int effectNumber(const std::string& path);

std::string effectLogLine(uint32_t t, const std::string& path);
std::string mediaLogLine(uint32_t t, std::string_view command);

}  // namespace mof
