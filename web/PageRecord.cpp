#include "PageRecord.h"

#include <emscripten.h>

#include "mofurican/Version.h"
#include "record/RecordedGame.h"

namespace mof {

namespace {

// clang-format off
// A record begins (a new game, or a continued one written again): whether
// the page could store it.
EM_JS(int, page_record_begin, (const char* text), { return MofRecord.begin(UTF8ToString(text)) ? 1 : 0; });
// One more line, with the day and score so far and, on the end line, how
// the game ended.
EM_JS(int, page_record_add, (const char* line, int day, int score, const char* end), {
  return MofRecord.add(UTF8ToString(line), day, score, UTF8ToString(end)) ? 1 : 0;
});
// clang-format on

}  // namespace

PageRecord PageRecord::fresh(const TestHooks& hooks, Language language) {
  PageRecord r({hooks.seed ? hooks.seed : clockSeed(), hooks.random}, language);
  if (!hooks.random) r.begin(r.writer_.header(startingHeader(kVersion, language, *r.random_.seed)));
  return r;
}

PageRecord PageRecord::continued(std::string_view text) {
  Record rec = readRecord(text, kVersion);
  if (!unfinished(rec)) throw BadRecord("the game has come to its end: there is nothing to continue");
  PageRecord r({rec.header.seed, std::nullopt}, rec.header.language);
  r.playFirst_ = entriesToContinue(rec);
  std::string again = r.writer_.header(rec.header);
  for (const RecordEntry& e : r.playFirst_) again += r.writer_.entry(e);
  r.begin(again);
  return r;
}

void PageRecord::begin(const std::string& text) { recording_ = page_record_begin(text.c_str()) != 0; }

void PageRecord::write(const std::string& line, std::string_view end) {
  if (!recording_) return;
  const int day = st_ ? st_->Day : 0, score = st_ ? int(st_->Score) : 0;
  recording_ = page_record_add(line.c_str(), day, score, std::string(end).c_str()) != 0;
}

void PageRecord::take(const RecordEntry& e) {
  last_ = e;
  write(writer_.entry(e));
}

void PageRecord::ended(const GameState& st) {
  const RecordEnd end = endOf(st, last_);
  write(writer_.end(end), endWord(end.how));
}

}  // namespace mof
