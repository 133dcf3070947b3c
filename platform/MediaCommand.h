#pragma once
// The six media commands of the background music, read from their text:
//   open <path> alias <name>     (the path plain, or whole in double quotes
//                                 with each quote in it doubled)
//   play <name>   stop <name>   close <name>
//   seek <name> to start
//   status <name> mode
// Anything else is refused as a whole; nothing is guessed.
#include <optional>
#include <string>
#include <string_view>

namespace mof {

struct MediaCommand {
  enum class Verb { Open, Play, Stop, SeekToStart, Close, StatusMode };
  Verb verb = Verb::Play;
  std::string alias;
  std::string path;  // Open only
};

std::optional<MediaCommand> parseMediaCommand(std::string_view text);

}  // namespace mof
