#pragma once
// What the player chose last time: fullscreen, the volume and the sound
// off, kept in $XDG_CONFIG_HOME/mofurican/settings.ini. Nothing of the game
// itself is kept.
#include <optional>
#include <string>
#include <string_view>

namespace mof {

struct Settings {
  static constexpr int kLoudest = 10;
  bool fullscreen = false;
  int volume = kLoudest;  // 0-10
  bool muted = false;
  bool integerScale = false;  // fullscreen at whole-number scales only
  bool operator==(const Settings&) const = default;
};

// The file's text, and back; nullopt for a text that is not such a file.
std::string formatSettings(const Settings& s);
std::optional<Settings> parseSettings(std::string_view text);

// $XDG_CONFIG_HOME/mofurican/settings.ini (~/.config/... by default); empty
// when there is no home folder.
std::string settingsPath();

// Reads the file; a missing one gives the defaults. A file that cannot be
// read or is not a settings file gives the defaults and *complaint, one line.
Settings loadSettings(const std::string& path, std::string* complaint);

// Writes a new file beside the old one and renames it over it, making the
// folder if need be: the old file or the new one, never half of one. A link
// is written through to its file, and the file keeps its mode. False, with
// *why, when that fails.
bool saveSettings(const std::string& path, const Settings& s, std::string* why);

}  // namespace mof
