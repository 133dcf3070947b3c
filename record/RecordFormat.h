#pragma once
// A game's record: everything that decides a game, as small text lines.
//
//   mofurican-record 1 <game version> <language> <seed> <start date, UTC>
//   <entry><check>            one line each, in the order they happened
//   end <how> <day> <score> <check>     once the game has ended
//
// An entry is a letter and the milliseconds since the entry before it (the
// first: since the game's clock started at 0): an input (L R U D E X C), a
// request to end from the window system (Q), a wait that ended late
// (W<ms>+<late>, at the time it should have ended), or a new answer of the
// music's status (M<ms> <answer>). Each line ends with a check of four hex
// digits over the lines so far, so that an edited line is found.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Language.h"
#include "platform/Platform.h"

namespace mof {

constexpr int kRecordFormat = 1;

// A record that cannot be played; what() names what is wrong and where.
struct BadRecord : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct RecordHeader {
  int format = kRecordFormat;
  std::string version;  // of the game that made it
  Language language;
  uint64_t seed = 0;
  std::string date;  // 2026-01-31T12:00:00Z
};

struct RecordEntry {
  enum class Kind { Input, Quit, Late, Music } kind = Kind::Input;
  uint32_t t = 0;  // the game's clock
  InputEvent input;
  uint32_t late = 0;   // Late: ms past t
  std::string answer;  // Music
  int line = 0;        // in the record read
};

struct RecordEnd {
  enum class How { Over, Ending, Esc, Click, Closed } how = How::Esc;
  int day = 0;
  long score = 0;
};

// Where a writer left off: to append to a record read back.
struct RecordTail {
  uint32_t hash = 0, t = 0;
  bool ended = false;
};

struct Record {
  RecordHeader header;
  std::vector<RecordEntry> entries;
  std::optional<RecordEnd> end;
  RecordTail tail;
};

// The words of the end line: over, ending, esc, click, closed.
std::string_view endWord(RecordEnd::How how);

// Writes the lines of one record, each ending in '\n'.
class RecordWriter {
 public:
  RecordWriter() = default;
  explicit RecordWriter(const RecordTail& tail) : tail_(tail) {}
  std::string header(const RecordHeader& h);
  // Entries come in the order of their times.
  std::string entry(const RecordEntry& e);
  std::string end(const RecordEnd& e);

 private:
  std::string seal(std::string line);
  RecordTail tail_;
};

// Reads a whole record made by this game's version; anything else throws
// BadRecord naming the line ("line 7: ...").
Record readRecord(std::string_view text, std::string_view gameVersion);

}  // namespace mof
