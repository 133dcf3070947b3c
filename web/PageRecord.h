#pragma once
// The page's record of the game being played, kept by the page in the
// browser's storage (web/record.js) a line at a time, as the desktop keeps
// its file: a new game from the clock's seed, or a stored unfinished game
// played through and continued in the same record; its end line once the
// game has ended. Storage that cannot be written: the page says so and
// the game goes on unrecorded.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/ReadyGame.h"
#include "record/RecordFormat.h"

namespace mof {

class PageRecord {
 public:
  // A new game: recorded unless the tests pin the random source.
  static PageRecord fresh(const TestHooks& hooks, Language language);
  // A stored game to go on with; BadRecord when it cannot be played or
  // has come to its end by the rules.
  static PageRecord continued(std::string_view text);

  RandomSetting random() const { return random_; }
  Language language() const { return language_; }
  const std::vector<RecordEntry>& playFirst() const { return playFirst_; }
  // The game whose day and score the page keeps beside the record.
  void shows(const GameState& st) { st_ = &st; }
  // For the platform's recorder: each entry as it happens.
  void take(const RecordEntry& e);
  // The game has stopped as its state says.
  void ended(const GameState& st);

 private:
  PageRecord(RandomSetting random, Language language) : random_(random), language_(language) {}
  void begin(const std::string& text);
  void write(const std::string& line, std::string_view end = {});

  RandomSetting random_;
  Language language_;
  bool recording_ = false;
  RecordWriter writer_;
  std::vector<RecordEntry> playFirst_;
  std::optional<RecordEntry> last_;
  const GameState* st_ = nullptr;
};

}  // namespace mof
