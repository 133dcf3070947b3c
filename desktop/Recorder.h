#pragma once
// The desktop's record of the game being played: a new game from the
// clock's seed, the last unfinished one continued, or a record watched and
// taken over, written on as it is played; its end line once the program
// ends.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ReadyGame.h"
#include "record/GameFiles.h"

namespace mof {

class Recorder {
 public:
  // A new game: seeded from the clock unless the tests give a seed, and
  // recorded unless they pin the random source. A folder that cannot be
  // written: one line on complaints, and the game goes on unrecorded.
  static Recorder fresh(const TestHooks& hooks, Language language, EnvLookup env, std::ostream& complaints);
  // The last unfinished game, to be played through and continued; nothing
  // when there is none (said on complaints).
  static std::optional<Recorder> continued(EnvLookup env, std::ostream& complaints);
  // A record to watch (a file or a link), recorded nowhere until the player
  // takes over. Throws BadRecord.
  static Recorder watched(const std::string& fileOrLink, EnvLookup env, std::ostream& complaints);

  RandomSetting random() const { return random_; }
  Language language() const { return language_; }
  // What to play before going live (a continued game).
  const std::vector<RecordEntry>& playFirst() const { return playFirst_; }
  // For the platform's recorder: each entry as it happens.
  void take(const RecordEntry& e);
  // The player takes over the record watched: a copy of what was played,
  // in a new file of the games folder, to write on from there.
  void takeOver(const std::vector<RecordEntry>& played);
  // Where the game is recorded; empty when it is not.
  std::string path() const { return file_ ? file_->path() : std::string(); }
  // The program has ended as the game's state says.
  void ended(const GameState& st);

 private:
  Recorder(RandomSetting random, Language language, std::optional<GameFile> file)
      : random_(random), language_(language), file_(std::move(file)) {}
  void complain(std::ostream& complaints) const;
  // A new file for this game in the games folder, or a line why not.
  void createFile(EnvLookup env, const RecordHeader& header);

  RandomSetting random_;
  Language language_;
  std::optional<GameFile> file_;
  std::vector<RecordEntry> playFirst_;
  std::optional<RecordEntry> last_;
  std::ostream* complaints_ = nullptr;
  // A watched record's header and the games folder's lookup, for the copy.
  std::optional<RecordHeader> watched_;
  EnvLookup env_ = nullptr;
};

}  // namespace mof
