#pragma once
// Looks at sound files before they are handed to the mixer, which would
// otherwise "play" a broken piece or a wrong soundfont as silence.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mof {

// An ordinary file (links followed) of at most limit bytes: not a device,
// a pipe or a folder, which would never end or never answer.
bool isOrdinaryFileOfAtMost(const std::string& path, uintmax_t limit);

// The whole file, or nothing when it is not an ordinary file, cannot be
// read or is bigger than limit.
std::optional<std::string> readWholeFile(const std::string& path, size_t limit);

// A standard MIDI file: its header and every track it announces, complete.
bool looksLikeMidi(std::string_view bytes);

// A soundfont (RIFF form "sfbk").
bool looksLikeSoundFont(std::string_view head);

// The first candidate that is a readable soundfont; nullopt if none is.
std::optional<std::string> firstSoundFont(const std::vector<std::string>& candidates);

}  // namespace mof
