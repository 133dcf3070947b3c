/*
 * Picks a folder by falling back in steps: the XDG variable, then HOME, then the account's entry,
 * the last two with a suffix added. The lookup is passed down, so one source answers for both
 * variables.
 */
#include "platform/posix/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace mof {
namespace {

const char* realEnvironment(const char* name) { return std::getenv(name); }

bool absolute(const char* path) { return path && path[0] == '/'; }

// $HOME, else the home folder of the account; empty when neither is known.
std::string homeFolder(FolderLookup lookup) {
  if (const char* home = lookup("HOME"); home && *home) return home;
  std::vector<char> buffer(16384);
  passwd entry{}, *found = nullptr;
  // The entry's strings lie in buffer, so pw_dir is copied into the returned string before buffer
  // goes.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return {};
}

std::string folder(FolderLookup lookup, const char* variable, const char* underHome) {
  // Must come first: homeFolder calls lookup without a null check.
  if (!lookup) lookup = realEnvironment;
  if (const char* set = lookup(variable); absolute(set)) return set;
  std::string home = homeFolder(lookup);
  return home.empty() ? home : home + underHome;
}

}  // namespace

std::string userConfigFolder(FolderLookup lookup) { return folder(lookup, "XDG_CONFIG_HOME", "/.config"); }

std::string userDataFolder(FolderLookup lookup) { return folder(lookup, "XDG_DATA_HOME", "/.local/share"); }

}  // namespace mof
