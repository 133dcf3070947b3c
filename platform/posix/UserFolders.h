#pragma once
// The player's own folders, by the desktop's rules: $XDG_CONFIG_HOME and
// $XDG_DATA_HOME when they are absolute paths (a relative one is ignored),
// else ~/.config and ~/.local/share.
#include <string>

namespace mof {

// getenv-like lookup, so that tests need not change the real environment.
using FolderLookup = const char* (*)(const char*);

// Where settings are kept, without a trailing '/'; empty when there is no
// home folder to put it in. Without a lookup, the real environment.
std::string userConfigFolder(FolderLookup lookup = nullptr);
// Where the player's data (such as kept games) is kept; empty likewise.
std::string userDataFolder(FolderLookup lookup = nullptr);

}  // namespace mof
