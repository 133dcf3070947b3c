#pragma once
// F12: what the window shows of the game, unscaled, as a PNG file in the
// player's pictures folder, named with the date and time.
#include <ctime>
#include <ostream>
#include <string>

#include "base/Surface.h"

namespace mof {

// Writes a surface as PNG; false on failure. Handed in by the program.
using PngWriter = bool (*)(std::ostream& out, const Surface& s);

// The pictures folder the desktop names (user-dirs.dirs), else ~/Pictures,
// else the current folder: the first of them that is a folder.
std::string picturesFolder();

// mofurican-YYYY-MM-DD-HHMMSS.png, or with "-n" before ".png" for n > 1.
std::string screenshotName(const std::tm& local, int n);

struct ShotOutcome {
  bool saved = false;
  std::string line;  // for the player: the file's name, or what went wrong
};

// Writes screen into folder under a name not yet taken; a file that could not
// be written completely is removed.
ShotOutcome saveScreenshot(const Surface& screen, const std::string& folder, std::time_t now,
                           PngWriter write);

}  // namespace mof
