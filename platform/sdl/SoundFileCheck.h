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

// The most a sound file may hold: an effect, the music.
constexpr size_t kLargestEffectBytes = 4 << 20;
constexpr size_t kLargestMusicBytes = 1 << 20;
// The longest effect the game keeps decoded.
constexpr unsigned kLongestEffectSeconds = 10;

// A standard MIDI file of format 0, 1 or 2 with a time division, a sane
// number of tracks, and every track it announces complete.
bool looksLikeMidi(std::string_view bytes);

// What keeps a WAV effect from being played, or nothing: it must be a RIFF
// WAVE of PCM (8, 16, 24 or 32 bits) or 32-bit float samples, 1 to 8
// channels, 8000 to 192000 frames a second, with a "data" chunk after its
// "fmt " chunk that the file holds whole and that lasts at most
// kLongestEffectSeconds.
std::optional<std::string> wavProblem(std::string_view bytes);

// A soundfont (RIFF form "sfbk").
bool looksLikeSoundFont(std::string_view head);

// The first candidate that is a readable soundfont; nullopt if none is.
std::optional<std::string> firstSoundFont(const std::vector<std::string>& candidates);

}  // namespace mof
