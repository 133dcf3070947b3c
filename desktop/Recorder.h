#pragma once
// The desktop's record of the game being played: a new game from the
// clock's seed, or the last unfinished one continued, written on as it is
// played; its end line once the program ends.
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

  RandomSetting random() const { return random_; }
  Language language() const { return language_; }
  // What to play before going live (a continued game).
  const std::vector<RecordEntry>& playFirst() const { return playFirst_; }
  // For the platform's recorder: each entry as it happens.
  void take(const RecordEntry& e);
  // The program has ended as the game's state says.
  void ended(const GameState& st);

 private:
  Recorder(RandomSetting random, Language language, std::optional<GameFile> file)
      : random_(random), language_(language), file_(std::move(file)) {}
  void complain(std::ostream& complaints) const;

  RandomSetting random_;
  Language language_;
  std::optional<GameFile> file_;
  std::vector<RecordEntry> playFirst_;
  std::optional<RecordEntry> last_;
  std::ostream* complaints_ = nullptr;
};

}  // namespace mof
