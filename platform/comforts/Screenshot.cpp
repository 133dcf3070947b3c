/*
 * Saves the screen as a PNG under a name made from the local time. saveScreenshot tries numbered
 * names until one is free, encodes the picture in memory, writes it out and returns the line to
 * show the player. A failure comes back as a ShotOutcome with its reason, and no partial file is
 * meant to stay behind.
 */
#include "platform/comforts/Screenshot.h"

#include <glib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "platform/Printable.h"

namespace mof {
namespace {

constexpr int kMostTries = 100;

bool isFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(path, ec);
}

std::string failure(const std::string& where, const std::string& why) {
  return "mofurican: cannot save the screenshot in " + printable(where) + " (" + why + "); the game goes on";
}

}  // namespace

std::string picturesFolder() {
  const char* desktop = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
  if (desktop && isFolder(desktop)) return desktop;
  std::string home = std::string(g_get_home_dir()) + "/Pictures";
  if (isFolder(home)) return home;
  return ".";
}

std::string screenshotName(const std::tm& local, int n) {
  char stamp[32], name[64];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
  // The first name of a second carries no number; the next one ends in -2.
  if (n > 1) {
    std::snprintf(name, sizeof name, "mofurican-%s-%d.png", stamp, n);
  } else {
    std::snprintf(name, sizeof name, "mofurican-%s.png", stamp);
  }
  return name;
}

ShotOutcome saveScreenshot(const Surface& screen, const std::string& folder, std::time_t now,
                           PngWriter write) {
  std::tm local{};
  localtime_r(&now, &local);
  for (int n = 1; n <= kMostTries; ++n) {
    std::string path = folder + "/" + screenshotName(local, n);
    std::FILE* out = std::fopen(path.c_str(), "wbx");  // never over another file
    // Just a taken name moves on to the next number; other errors, such as a missing folder, would
    // repeat for each name.
    if (!out && errno == EEXIST) continue;
    if (!out) return {false, failure(folder, std::strerror(errno))};
    std::ostringstream png;
    const bool encoded = write(png, screen);
    const std::string bytes = png.str();
    // If encoding fails, fwrite is skipped; without this reset an older errno would be reported as
    // the cause.
    errno = 0;
    const bool written = encoded && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    int error = written ? 0 : errno;
    // fclose writes out what is still buffered, so a full disk may show up only here. An earlier
    // error is kept.
    if (std::fclose(out) != 0 && !error) error = errno;
    if (written && !error) return {true, "mofurican: screenshot saved to " + printable(path)};
    // Mode x guarantees that this call created the file, so no older picture is removed.
    std::remove(path.c_str());
    // A full disk is said as such (ENOSPC), not as a vague failure.
    return {false, failure(folder, error ? std::strerror(error) : "the file could not be written")};
  }
  return {false, failure(folder, "every name of this second is taken")};
}

}  // namespace mof
