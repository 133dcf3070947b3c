/*
 * Turns the player's settings into key file text and back with GLib, and keeps that text in one
 * small file. Loading runs from the path through a size-limited read to the parser, and text that
 * cannot be read or parsed ends in the defaults plus a complaint. Saving runs the other way, from
 * the formatter to a replacement of the resolved file. No state is held between calls: the two
 * directions agree only through the group and key names spelled out in both.
 */
#include "platform/comforts/Settings.h"

#include <glib.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/Printable.h"
#include "platform/posix/ResolvedFile.h"
#include "platform/posix/UserFolders.h"
#include "platform/sdl/SoundFileCheck.h"

namespace mof {
namespace {

constexpr const char* kGroup = "mofurican";
// 65536 bytes; the read and the message that explains a refusal share this limit.
constexpr size_t kLargestFile = 64 << 10;

struct KeyFileFree {
  void operator()(GKeyFile* k) const { g_key_file_free(k); }
};
using KeyFile = std::unique_ptr<GKeyFile, KeyFileFree>;

// The error's message; the error is freed.
std::string messageOf(GError* error) {
  std::string text = error ? error->message : "unknown error";
  g_clear_error(&error);
  return text;
}

// The value, or nothing when the key is missing or holds no such value.
template <class T, class Get>
std::optional<T> read(GKeyFile* k, const char* key, Get get) {
  // A failed getter returns 0 or FALSE, which are also real values, so only the error tells
  // volume=0 from a missing key.
  GError* error = nullptr;
  T value = T(get(k, kGroup, key, &error));
  if (!error) return value;
  g_error_free(error);
  return std::nullopt;
}

}  // namespace

std::string formatSettings(const Settings& s) {
  KeyFile k(g_key_file_new());
  // With neither group nor key given, the comment goes to the top of the file.
  g_key_file_set_comment(k.get(), nullptr, nullptr, " How the player last left the window and the sound",
                         nullptr);
  g_key_file_set_boolean(k.get(), kGroup, "fullscreen", s.fullscreen);
  g_key_file_set_integer(k.get(), kGroup, "volume", s.volume);
  g_key_file_set_boolean(k.get(), kGroup, "mute", s.muted);
  g_key_file_set_boolean(k.get(), kGroup, "integer_scale", s.integerScale);
  gsize length = 0;
  char* data = g_key_file_to_data(k.get(), &length, nullptr);
  // Copied by length before the buffer goes back to GLib.
  std::string text(data, length);
  g_free(data);
  return text;
}

std::optional<Settings> parseSettings(std::string_view text) {
  KeyFile k(g_key_file_new());
  if (!g_key_file_load_from_data(k.get(), text.data(), text.size(), G_KEY_FILE_NONE, nullptr))
    return std::nullopt;
  auto fullscreen = read<bool>(k.get(), "fullscreen", g_key_file_get_boolean);
  auto muted = read<bool>(k.get(), "mute", g_key_file_get_boolean);
  auto volume = read<int>(k.get(), "volume", g_key_file_get_integer);
  // One bad value refuses the whole text rather than mixing it with defaults: volume=11 gives
  // nullopt, and so does a missing mute.
  if (!fullscreen || !muted || !volume || *volume < 0 || *volume > Settings::kLoudest) return std::nullopt;
  // Files from before this setting lack it.
  bool integerScale = false;
  // Asking for the key first keeps an absent one, which means false, apart from a malformed one,
  // which refuses the text.
  if (g_key_file_has_key(k.get(), kGroup, "integer_scale", nullptr)) {
    auto value = read<bool>(k.get(), "integer_scale", g_key_file_get_boolean);
    if (!value) return std::nullopt;
    integerScale = *value;
  }
  return Settings{*fullscreen, *volume, *muted, integerScale};
}

std::string settingsPath() {
  const std::string folder = userConfigFolder();
  return folder.empty() ? folder : folder + "/mofurican/settings.ini";
}

namespace {

// Why a settings file could not be read, for the player.
std::string unreadable(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size > kLargestFile) return "larger than 64 KB: not a settings file";
  return "not a readable file";
}

}  // namespace

Settings loadSettings(const std::string& path, std::string* complaint) {
  std::error_code ec;
  // Only a file known to be absent gives the defaults quietly. If the check itself fails, ec is
  // set and the read below decides, so the player hears of it.
  if (!std::filesystem::exists(path, ec) && !ec) return {};
  std::optional<std::string> text = readWholeFile(path, kLargestFile);
  std::optional<Settings> s = text ? parseSettings(*text) : std::nullopt;
  if (s) return *s;
  *complaint = "cannot read the settings in " + printable(path) + " (" +
               (text ? std::string("not a settings file") : unreadable(path)) +
               "); starting with the defaults";
  return {};
}

bool saveSettings(const std::string& path, const Settings& s, std::string* why) {
  // Through the player's link to its file, keeping the file's mode.
  const std::string file = resolvedFile(path);
  std::string folder = std::filesystem::path(file).parent_path();
  if (g_mkdir_with_parents(folder.c_str(), 0755) != 0) {
    *why = folder + ": " + g_strerror(errno);
    return false;
  }
  struct stat old {};
  const bool existed = stat(file.c_str(), &old) == 0;
  // The mask drops the file type and keeps the permission bits: 0100600 becomes 0600.
  const int mode = existed ? int(old.st_mode & 07777) : 0644;
  std::string text = formatSettings(s);
  GError* error = nullptr;
  // CONSISTENT asks for the replacement by rename, DURABLE for the sync to disk that lets it
  // outlast a crash.
  auto flags = GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_DURABLE);
  if (!g_file_set_contents_full(file.c_str(), text.data(), gssize(text.size()), flags, mode, &error)) {
    *why = messageOf(error);
    return false;
  }
  // For example, 0664 under a umask of 022 is created as 0644 and put back to 0664 here.
  if (existed) chmod(file.c_str(), mode_t(mode));  // what the umask took from it
  return true;
}

}  // namespace mof
