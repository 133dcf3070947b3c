/*
 * Makes the first and last line's data for a recorded game and decides whether it can go on. The
 * rules come before the player: a game in its game-over or ending mode ended that way, whatever
 * the last entry was.
 */
#include "record/RecordedGame.h"

#include <chrono>
#include <ctime>

#include "platform/InputLetters.h"

namespace mof {

namespace {

std::string utcNow() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  // Must keep the exact shape that the record's reader checks the date against.
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

RecordEnd::How howItEnded(const GameState& st, const std::optional<RecordEntry>& last) {
  if (st.Mode == ModeGameOver) return RecordEnd::How::Over;
  if (st.Mode == ModeEnding) return RecordEnd::How::Ending;
  if (last && last->kind == RecordEntry::Kind::Quit) return RecordEnd::How::Closed;
  if (last && last->kind == RecordEntry::Kind::Input && inputLetter(last->input) == 'C')
    return RecordEnd::How::Click;
  // Also the answer for no last entry, a late wait or another input.
  return RecordEnd::How::Esc;
}

}  // namespace

uint64_t clockSeed() { return uint64_t(std::chrono::system_clock::now().time_since_epoch().count()); }

RecordHeader startingHeader(std::string_view gameVersion, Language language, uint64_t seed) {
  return {kRecordFormat, std::string(gameVersion), language, seed, utcNow()};
}

RecordEnd endOf(const GameState& st, const std::optional<RecordEntry>& last) {
  return {howItEnded(st, last), st.Day, long(st.Score)};
}

bool unfinished(const Record& r) {
  return !r.end || (r.end->how != RecordEnd::How::Over && r.end->how != RecordEnd::How::Ending);
}

std::vector<RecordEntry> entriesToContinue(const Record& r) {
  std::vector<RecordEntry> entries = r.entries;
  // Played again, the last entry would end the game at the same spot. A record without an end line
  // keeps all its entries.
  if (r.end && !entries.empty()) entries.pop_back();
  return entries;
}

}  // namespace mof
