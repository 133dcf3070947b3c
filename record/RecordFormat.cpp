/*
 * Turns a record into text lines and back. RecordWriter and Reader each carry a running hash and
 * the time of the last entry: a line's check depends on all the lines before it, and its time is a
 * difference from the entry before. The two sides must therefore hash the same bytes in the same
 * order. Reader leaves its final hash and time in the record's tail, from which a RecordWriter can
 * go on with the same chain.
 */
#include "record/RecordFormat.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "platform/InputLetters.h"
#include "platform/Printable.h"

namespace mof {

namespace {

constexpr std::string_view kMagic = "mofurican-record";
constexpr size_t kMaxRecord = 8 << 20;
constexpr std::array<std::string_view, 5> kEndWords = {"over", "ending", "esc", "click", "closed"};

// One FNV-1a step per byte; h is the hash so far, so hashing two pieces in turn equals hashing
// them joined.
uint32_t fnv(uint32_t h, std::string_view bytes) {
  for (unsigned char c : bytes) h = (h ^ c) * 16777619u;
  return h;
}

// Folds the upper half of the hash into the lower, so that all 32 bits count in four digits:
// 0x12345678 gives 1234 xor 5678, "444c".
std::string checkOf(uint32_t h) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04x", unsigned((h ^ (h >> 16)) & 0xffff));
  return buf;
}

// The words of a line, split at single spaces.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (;;) {
    size_t space = line.find(' ', start);
    // At the last word space is npos, and substr cuts the huge length down to the end of the line.
    // Two spaces in a row give an empty word, and an empty line gives one empty word, so w[0]
    // exists for the callers.
    out.push_back(line.substr(start, space - start));
    if (space == std::string_view::npos) return out;
    start = space + 1;
  }
}

template <class T>
std::optional<T> whole(std::string_view text) {
  T value{};
  // Gives a number a single spelling: "0" passes, while "007", "-1" and "" are refused. Overflow
  // and trailing characters are caught after from_chars.
  if (text.empty() || (text.size() > 1 && text[0] == '0') || text[0] == '-') return std::nullopt;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool isDate(std::string_view d) {
  constexpr std::string_view shape = "dddd-dd-ddTdd:dd:ddZ";
  if (d.size() != shape.size()) return false;
  for (size_t i = 0; i < d.size(); ++i) {
    bool ok = shape[i] == 'd' ? (d[i] >= '0' && d[i] <= '9') : d[i] == shape[i];
    if (!ok) return false;
  }
  return true;
}

// An empty answer passes too.
bool isAnswer(std::string_view a) {
  for (char c : a)
    if (c < 'a' || c > 'z') return false;
  return true;
}

// Good for one read(), which moves rec_ out at its end. The first problem throws, so no half-read
// record reaches the caller.
class Reader {
 public:
  Reader(std::string_view text, std::string_view version) : text_(text), version_(version) {}

  Record read() {
    if (text_.size() > kMaxRecord) fail("the record is larger than a game's record can be");
    header(nextLine());
    while (pos_ < text_.size()) {
      std::string_view line = nextLine();
      if (rec_.end) fail("nothing may follow the end line");
      body(line);
    }
    // Taken after the last line, so the hash includes the end line if there is one.
    rec_.tail = {hash_, t_, rec_.end.has_value()};
    return std::move(rec_);
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw BadRecord("line " + std::to_string(lineNo_) + ": " + what);
  }

  std::string_view nextLine() {
    ++lineNo_;
    size_t nl = text_.find('\n', pos_);
    // A last line without its newline counts as cut off, even if its text is whole.
    if (nl == std::string_view::npos) {
      if (pos_ == 0 && text_.empty()) fail("the record is empty");
      fail("the line is cut off (the record is incomplete)");
    }
    std::string_view line = text_.substr(pos_, nl - pos_);
    pos_ = nl + 1;
    return line;
  }

  void header(std::string_view line) {
    std::vector<std::string_view> w = words(line);
    if (w[0] != kMagic) fail("this is not a game's record");
    // The format is judged before the number of words, so that a newer format with another layout
    // is reported as newer and not as malformed.
    std::optional<int> format = w.size() > 1 ? whole<int>(w[1]) : std::nullopt;
    if (!format || *format < 1) fail("the record's format is not a number");
    if (*format > kRecordFormat)
      fail("the record's format " + std::to_string(*format) + " is newer than this game reads (" +
           std::to_string(kRecordFormat) + ")");
    if (w.size() != 6) fail("the first line needs format, version, language, seed and date");
    RecordHeader& h = rec_.header;
    h.format = *format;
    if (w[2] != version_)
      fail("the record was made by version " + printable(w[2]) + " of the game; this is version " +
           std::string(version_));
    h.version = std::string(w[2]);
    std::optional<Language> lang = languageNamed(w[3]);
    if (!lang) fail("unknown language '" + printable(w[3]) + "'");
    h.language = *lang;
    std::optional<uint64_t> seed = whole<uint64_t>(w[4]);
    if (!seed) fail("the seed is not a whole number");
    h.seed = *seed;
    if (!isDate(w[5])) fail("the date is not like 2026-01-31T12:00:00Z");
    h.date = std::string(w[5]);
    // pos_ is already past the newline, so the header is hashed with it, as RecordWriter::header()
    // does. Later lines are hashed without newline, check and the space before the check.
    hash_ = fnv(2166136261u, text_.substr(0, pos_));
  }

  // The line without its check, once the check is right.
  std::vector<std::string_view> checked(std::string_view line) {
    size_t space = line.rfind(' ');
    if (space == std::string_view::npos) fail("the line has no check");
    std::string_view body = line.substr(0, space);
    // The hash takes in this line before the comparison. A changed line thus fails at its own
    // check, and lines swapped or left out upset the chain.
    hash_ = fnv(hash_, body);
    if (line.substr(space + 1) != checkOf(hash_)) fail("the line's check is wrong (the record was changed)");
    return words(body);
  }

  uint32_t advance(std::string_view delta) {
    std::optional<uint32_t> ms = whole<uint32_t>(delta);
    if (!ms) fail("'" + printable(delta) + "' is not a time in milliseconds");
    // Tested by subtraction because the sum itself could wrap. Times read from a record therefore
    // never go backwards.
    if (*ms > UINT32_MAX - t_) fail("the time goes past the clock's end");
    t_ += *ms;
    return t_;
  }

  void body(std::string_view line) {
    std::vector<std::string_view> w = checked(line);
    if (w[0] == "end") return end(w);
    if (w[0].empty()) fail("an empty entry");
    char tag = w[0][0];
    std::string_view rest = w[0].substr(1);
    RecordEntry e;
    if (tag == 'M') {
      e.kind = RecordEntry::Kind::Music;
      if (w.size() > 2 || (w.size() == 2 && !isAnswer(w[1]))) fail("a music answer is one word of a-z");
      if (w.size() == 2) e.answer = std::string(w[1]);
    } else if (w.size() != 1) {
      fail("an entry is one word");
    } else if (tag == 'W') {
      e.kind = RecordEntry::Kind::Late;
      // For "W120+35" late is 35 and rest becomes "120". Only the 120 advances t_, so the next
      // entry counts from the time the wait should have ended, not from when it did.
      size_t plus = rest.find('+');
      std::optional<uint32_t> late =
          plus == std::string_view::npos ? std::nullopt : whole<uint32_t>(rest.substr(plus + 1));
      if (!late || *late == 0) fail("a late wait needs W<ms>+<late ms>");
      e.late = *late;
      rest = rest.substr(0, plus);
    } else if (tag == 'Q') {
      e.kind = RecordEntry::Kind::Quit;
    } else if (std::optional<InputEvent> in = inputOfLetter(tag)) {
      e.input = *in;
    } else {
      fail("unknown entry '" + printable(w[0]) + "'");
    }
    e.t = advance(rest);
    e.line = lineNo_;
    rec_.entries.push_back(std::move(e));
  }

  void end(const std::vector<std::string_view>& w) {
    if (w.size() != 4) fail("the end line needs how, day and score");
    RecordEnd e;
    size_t i = 0;
    while (i < kEndWords.size() && kEndWords[i] != w[1]) ++i;
    if (i == kEndWords.size()) fail("unknown end '" + printable(w[1]) + "'");
    // The word's index is the enum's value, so kEndWords must keep the order of RecordEnd::How;
    // endWord() relies on the same order.
    e.how = RecordEnd::How(i);
    std::optional<int> day = whole<int>(w[2]);
    if (!day) fail("the day is not a whole number");
    e.day = *day;
    // whole() refuses a minus sign, so it is taken off first and put back on the result: "-250" is
    // read as 250 and stored as -250.
    bool negative = !w[3].empty() && w[3][0] == '-';
    std::optional<long> score = whole<long>(negative ? w[3].substr(1) : w[3]);
    if (!score) fail("the score is not a whole number");
    e.score = negative ? -*score : *score;
    rec_.end = e;
  }

  std::string_view text_, version_;
  size_t pos_ = 0;
  int lineNo_ = 0;
  uint32_t hash_ = 0, t_ = 0;
  Record rec_;
};

}  // namespace

std::string_view endWord(RecordEnd::How how) { return kEndWords[size_t(how)]; }

// The line comes without its newline; the hash is updated first, so the check covers the line it
// closes.
std::string RecordWriter::seal(std::string line) {
  tail_.hash = fnv(tail_.hash, line);
  return line + ' ' + checkOf(tail_.hash) + '\n';
}

std::string RecordWriter::header(const RecordHeader& h) {
  std::string line = std::string(kMagic) + ' ' + std::to_string(h.format) + ' ' + h.version + ' ' +
                     std::string(h.language.code) + ' ' + std::to_string(h.seed) + ' ' + h.date + '\n';
  // Starts the chain and the clock afresh. A writer made from a RecordTail skips this and goes on
  // from the old hash and time.
  tail_ = {fnv(2166136261u, line), 0, false};
  return line;
}

std::string RecordWriter::entry(const RecordEntry& e) {
  std::string line;
  // The difference is unsigned, so an entry earlier than the one before would be written as a huge
  // delta. After 1000, a request to end at 1250 is written as "Q250".
  std::string delta = std::to_string(e.t - tail_.t);
  tail_.t = e.t;
  switch (e.kind) {
    case RecordEntry::Kind::Input:
      line = inputLetter(e.input) + delta;
      break;
    case RecordEntry::Kind::Quit:
      line = 'Q' + delta;
      break;
    case RecordEntry::Kind::Late:
      line = 'W' + delta + '+' + std::to_string(e.late);
      break;
    case RecordEntry::Kind::Music:
      // An empty answer leaves out the space as well, since the reader would take a trailing space
      // for a second word.
      line = 'M' + delta + (e.answer.empty() ? "" : ' ' + e.answer);
      break;
  }
  return seal(line);
}

std::string RecordWriter::end(const RecordEnd& e) {
  tail_.ended = true;
  return seal("end " + std::string(endWord(e.how)) + ' ' + std::to_string(e.day) + ' ' +
              std::to_string(e.score));
}

Record readRecord(std::string_view text, std::string_view gameVersion) {
  return Reader(text, gameVersion).read();
}

}  // namespace mof
