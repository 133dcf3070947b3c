/*
 * Keeps recorded games in files whose names sort by time, so the newest and the oldest are found
 * from names alone. GameFile::create and GameFile::rewrite open a file and write its header; later
 * lines go through write, where a failure closes the file and turns further writes into nothing.
 * lastUnfinished takes the same listing and loads records until one proves unfinished.
 */
#include "record/GameFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/Printable.h"
#include "platform/posix/UserFolders.h"
#include "record/RecordFiles.h"

namespace mof {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSuffix = ".rec";

// 2026-01-31-120000123.rec: the moment, to the millisecond.
std::string fileName(uint64_t ms) {
  std::time_t s = std::time_t(ms / 1000);
  std::tm tm{};
  // UTC, so a shift to or from summer time does not upset the name order.
  gmtime_r(&s, &tm);
  char buf[40];
  std::strftime(buf, sizeof buf, "%Y-%m-%d-%H%M%S", &tm);
  char millis[8];
  // Padded to three digits: 7 ms becomes 007 and still sorts before 010.
  std::snprintf(millis, sizeof millis, "%03u", unsigned(ms % 1000));
  return std::string(buf) + millis + std::string(kSuffix);
}

uint64_t nowMs() {
  using namespace std::chrono;
  return uint64_t(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

void removeOldest(const std::string& folder) {
  std::vector<std::string> files = recordFiles(folder);
  std::error_code ec;
  // The list is newest first, so with 103 files those at 100 to 102 go. One that cannot be removed
  // is left.
  for (size_t i = kGamesKept; i < files.size(); ++i) fs::remove(files[i], ec);
}

}  // namespace

std::optional<std::string> gamesFolder(FolderLookup env) {
  std::string data = userDataFolder(env);
  if (data.empty()) return std::nullopt;
  return data + "/mofurican/games";
}

std::vector<std::string> recordFiles(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename();
    // A ".new" file left behind by rewrite does not match the suffix and is not listed.
    if (name.size() > kSuffix.size() && name.ends_with(kSuffix) && it->is_regular_file(ec))
      files.push_back(it->path());
  }
  std::sort(files.begin(), files.end(), std::greater<>());
  return files;
}

GameFile GameFile::create(const std::string& folder, const RecordHeader& header) {
  GameFile f;
  std::error_code ec;
  fs::create_directories(folder, ec);
  uint64_t ms = nowMs();
  int fd = -1;
  for (int tries = 0; fd < 0 && tries < 100; ++tries, ++ms) {
    f.path_ = folder + "/" + fileName(ms);
    // O_EXCL makes a taken name fail instead of being overwritten; the loop then tries the next
    // millisecond. Another error ends the tries.
    fd = ::open(f.path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    f.why_ = "cannot record the game in " + printable(folder) + " (" + std::strerror(errno) + ")";
    return f;
  }
  f.file_.reset(fdopen(fd, "w"));
  f.write(f.writer_.header(header));
  removeOldest(folder);
  return f;
}

GameFile GameFile::rewrite(const std::string& path, const RecordHeader& header,
                           const std::vector<RecordEntry>& entries) {
  GameFile f;
  f.path_ = path;
  const std::string fresh = path + ".new";
  f.file_.reset(std::fopen(fresh.c_str(), "we"));
  if (!f.file_) {
    f.why_ = "cannot record the game on in " + printable(path) + " (" + std::strerror(errno) + ")";
    return f;
  }
  f.write(f.writer_.header(header));
  for (const RecordEntry& e : entries) f.add(e);
  // The old record stays untouched until the entries are written; after a failed write file_ is
  // null and nothing is renamed. The open stream follows the file to its new name, so later
  // entries land in path.
  if (f.file_ && std::rename(fresh.c_str(), path.c_str()) != 0) f.failed("cannot replace the record");
  return f;
}

void GameFile::failed(const std::string& what) {
  // The message is built before the file is closed, because closing may change errno.
  why_ = what + " " + printable(path_) + " (" + std::strerror(errno) + "); the game goes on unrecorded";
  file_.reset();
}

void GameFile::write(const std::string& line) {
  if (!file_) return;
  if (std::fwrite(line.data(), 1, line.size(), file_.get()) != line.size() || std::fflush(file_.get()) != 0)
    failed("cannot write the record");
}

std::optional<std::string> lastUnfinished(const std::string& folder, std::string_view gameVersion,
                                          std::string* refused) {
  for (const std::string& path : recordFiles(folder)) {
    try {
      if (unfinished(loadRecord(path, gameVersion))) return path;
    } catch (const BadRecord& e) {
      // Only the first reason is kept, so the string must come in empty.
      if (refused && refused->empty()) *refused = e.what();
    }
  }
  return std::nullopt;
}

}  // namespace mof
