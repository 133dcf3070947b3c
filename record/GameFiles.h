#pragma once
// The desktop's folder of recorded games: one file a game, named by the
// moment it started (newest last in name order), the last 100 kept; and the
// file a game is recorded into as it is played.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/posix/UserFolders.h"
#include "record/RecordFormat.h"
#include "record/RecordedGame.h"

namespace mof {

constexpr size_t kGamesKept = 100;

// mofurican/games in the player's data folder; nothing without one.
std::optional<std::string> gamesFolder(FolderLookup env);

// The records in folder, newest first.
std::vector<std::string> recordFiles(const std::string& folder);

// One game's record file, written a line at a time and flushed after each,
// so that a crash or a kill loses at most the line being written. A failure
// leaves one line in why() and the game goes on unrecorded.
class GameFile {
 public:
  // A new file in folder (made when missing) for a game that starts now,
  // its header written; older records beyond the last kGamesKept removed.
  static GameFile create(const std::string& folder, const RecordHeader& header);
  // The record in path written again with these entries (through a file
  // beside it that then takes its place), to write on from there.
  static GameFile rewrite(const std::string& path, const RecordHeader& header,
                          const std::vector<RecordEntry>& entries);

  void add(const RecordEntry& e) { write(writer_.entry(e)); }
  void end(const RecordEnd& e) { write(writer_.end(e)); }
  bool recording() const { return file_ != nullptr; }
  const std::string& path() const { return path_; }
  const std::string& why() const { return why_; }

 private:
  GameFile() = default;
  void write(const std::string& line);
  void failed(const std::string& what);

  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
  std::string path_, why_;
  RecordWriter writer_;
};

// The newest unfinished game in folder that this version plays; nothing if
// there is none (*refused: why the newest refused record was refused).
std::optional<std::string> lastUnfinished(const std::string& folder, std::string_view gameVersion,
                                          std::string* refused);

}  // namespace mof
