// The game's record: its text read back as written, bad records refused with
// the line that is wrong, and games played again exactly as they went, late
// waits, music answers and requests to end included; watched at their own
// pace and taken over.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <sstream>

#include "app/ReadyGame.h"
#include "app/Trace.h"
#include "record/GameFiles.h"
#include "record/PlaybackPlatform.h"
#include "record/RecordFiles.h"
#include "record/RecordLink.h"
#include "record/RecordingPlatform.h"
#include "record/WatchPace.h"
#include "tools/headless/Options.h"

namespace mof {
namespace {

using Kind = RecordEntry::Kind;
// The version the records are both written and read with. The refusal cases look for this text in
// the sample, so the two have to change together.
constexpr const char* kVer = "1.2.3";

// The fields are format, version, language, seed and date, in that order.
RecordHeader header() { return {kRecordFormat, kVer, kEnglish, 987654321, "2026-01-31T12:00:00Z"}; }

// Eight lines: the header, six entries and the end. Times are written as the distance from the
// entry before, so the key at 5000 after the music at 3400 becomes D1600. The tests below rely on
// these line numbers and on such pieces of text.
std::string sampleRecord() {
  RecordWriter w;
  std::string text = w.header(header());
  text += w.entry({Kind::Late, 1, {}, 340, {}});
  text += w.entry({Kind::Music, 3400, {}, 0, "playing"});
  text += w.entry({Kind::Input, 5000, {InputEvent::Kind::Key, KeyDown}, 0, {}});
  text += w.entry({Kind::Input, 5000, {InputEvent::Kind::Click, 0}, 0, {}});
  text += w.entry({Kind::Music, 6400, {}, 0, ""});
  text += w.entry({Kind::Quit, 7000, {}, 0, {}});
  return text + w.end({RecordEnd::How::Closed, 3, -120});
}

TEST(RecordFormat, ReadsBackWhatWasWritten) {
  Record r = readRecord(sampleRecord(), kVer);
  EXPECT_EQ(r.header.seed, 987654321u);
  EXPECT_EQ(r.header.language, kEnglish);
  EXPECT_EQ(r.header.date, "2026-01-31T12:00:00Z");
  ASSERT_EQ(r.entries.size(), 6u);
  EXPECT_EQ(r.entries[0].kind, Kind::Late);
  EXPECT_EQ(r.entries[0].late, 340u);
  EXPECT_EQ(r.entries[1].answer, "playing");
  EXPECT_EQ(r.entries[2].input.key, KeyDown);
  EXPECT_EQ(r.entries[3].input.kind, InputEvent::Kind::Click);
  // The click shares its moment with the key before it, so a distance of zero has to survive the
  // reading.
  EXPECT_EQ(r.entries[3].t, 5000u);
  EXPECT_EQ(r.entries[4].answer, "");
  EXPECT_EQ(r.entries[5].kind, Kind::Quit);
  EXPECT_EQ(r.entries[5].t, 7000u);
  EXPECT_EQ(r.entries[5].line, 7);
  ASSERT_TRUE(r.end);
  EXPECT_EQ(r.end->how, RecordEnd::How::Closed);
  EXPECT_EQ(r.end->score, -120);
}

TEST(RecordFormat, AppendsWhereItLeftOff) {
  std::string text = sampleRecord();
  // Takes off the end line, since no entry may follow it.
  text = text.substr(0, text.rfind("end "));
  Record r = readRecord(text, kVer);
  // The tail carries on the writer's state from the last entry read. The new entry at 9000 follows
  // the one at 7000; a writer without that state would not know what to count the distance from.
  RecordWriter w(r.tail);
  text += w.entry({Kind::Input, 9000, {InputEvent::Kind::Key, KeyLeft}, 0, {}});
  Record again = readRecord(text, kVer);
  ASSERT_EQ(again.entries.size(), 7u);
  EXPECT_EQ(again.entries.back().t, 9000u);
}

// Changes the first place where `from` stands. If it is nowhere, the expectation reports it and
// replace then throws std::out_of_range, so a case cannot quietly run on the unchanged record.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(RecordFormat, RefusesBadRecordsNamingTheLine) {
  const std::string good = sampleRecord();
  struct Case {
    std::string text, message;
  } cases[] = {
      {"", "line 1: the record is empty"},
      {"hello\n", "line 1: this is not a game's record"},
      {replaced(good, "record 1 ", "record 2 "),
       "line 1: the record's format 2 is newer than this game reads (1)"},
      {replaced(good, "1.2.3", "1.2.4"),
       "line 1: the record was made by version 1.2.4 of the game; this is version 1.2.3"},
      {replaced(good, " en ", " xx "), "line 1: unknown language 'xx'"},
      {replaced(good, "987654321", "98x"), "line 1: the seed is not a whole number"},
      {replaced(good, "12:00:00Z", "12:00"), "line 1: the date is not like"},
      {good.substr(0, good.size() - 3), "line 8: the line is cut off"},
      {replaced(good, "D1600", "L1600"), "line 4: the line's check is wrong"},
      {replaced(good, "W1+340", "W1+34"), "line 2: the line's check is wrong"},
      {good + good.substr(good.find('\n') + 1), "line 9: nothing may follow the end line"},
  };
  for (const Case& c : cases) {
    try {
      readRecord(c.text, kVer);
      ADD_FAILURE() << "read: " << c.text;
    } catch (const BadRecord& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

// Lines whose check is right but whose words are not an entry: each is
// sealed by trying every check until the check is no longer what is wrong.
TEST(RecordFormat, RefusesEntriesThatAreNotEntries) {
  RecordWriter w;
  const std::string head = w.header(header());
  for (const char* line :
       {"Z5", "D", "D-5", "D05", "W5", "W5+0", "D99999999999", "M5 Playing", "end over 3", "D5 x"}) {
    std::string message;
    // Goes through all 65536 checks of four hex digits and stops at the first answer that does not
    // speak of the check. If none fits, the message still does and the second expectation below
    // fails.
    for (int check = 0; check < 0x10000 && (message.empty() || message.find("check") != std::string::npos);
         ++check) {
      char hex[16];
      // The line break belongs to the seal: without it the line would be refused as cut off.
      std::snprintf(hex, sizeof hex, " %04x\n", check);
      try {
        readRecord(head + line + hex, kVer);
        message = "read";
      } catch (const BadRecord& e) {
        message = e.what();
      }
    }
    EXPECT_EQ(message.rfind("line 2: ", 0), 0u) << line << ": " << message;
    EXPECT_EQ(message.find("check"), std::string::npos) << line << ": " << message;
  }
}

// Opened at the first call and shared by all games of these tests.
TextRenderer& text() {
  static std::unique_ptr<TextRenderer> t = TextRenderer::open();
  return *t;
}

// The headless platform with the waits of a busy machine: most end a
// millisecond or two late, some much later, and the music is short.
class BusyPlatform : public HeadlessPlatform {
 public:
  // The music is short enough to end while a game is going on, so that its end gets into the
  // record. The seed fixes the delays: std::mt19937 gives the same numbers for the same seed on
  // each run.
  explicit BusyPlatform(unsigned seed) : jitter_(seed) { setMusicLength(2500); }
  void waitPast(uint32_t start, uint32_t ms) override {
    HeadlessPlatform::waitPast(start, ms);
    late();
  }
  // Counts the calls, with or without a deadline: with quitAfter at 40 the fortieth throws instead
  // of waiting. An end asked for by the page returns no input and leaves it to the game to stop. A
  // wait that runs out is made late like the others, but an input that arrives is not.
  std::optional<InputEvent> nextInput(std::optional<uint32_t> deadline) override {
    if (quitAfter && --*quitAfter == 0) throw QuitRequested{};
    if (endAfter && --*endAfter == 0) {
      requestEnd();
      return std::nullopt;
    }
    std::optional<InputEvent> ev = HeadlessPlatform::nextInput(deadline);
    if (!ev) late();
    return ev;
  }
  std::optional<int> quitAfter;  // waits for input before the window is closed
  std::optional<int> endAfter;   // … before the page ends the game to start another
  std::vector<std::array<std::string, 2>> lines;  // what the message window said
  void said(const std::array<std::string, 2>& l) override { lines.push_back(l); }

 private:
  // Of a hundred rolls 60 add nothing, 35 add 2 ms and the five from 95 on add 30 + 5 * roll, that
  // is 505 to 525 ms.
  void late() {
    int roll = int(jitter_() % 100);
    clock() += roll < 60 ? 0 : roll < 95 ? 2 : 30 + roll * 5;
  }
  std::mt19937 jitter_;
};

// What two runs are compared by. A game played again fills in just the trace and the sounds.
struct Played {
  std::string trace, sounds, record;
  std::vector<std::array<std::string, 2>> said;
};

// A game on the busy platform, recorded.
Played recordGame(unsigned seed, const std::string& keys, std::optional<int> quitAfter = {},
                  std::optional<int> endAfter = {}) {
  // The recording platform stands between the game and the busy one: the game's calls pass through
  // it, and what the busy platform answers is noted as entries.
  BusyPlatform busy(seed);
  busy.quitAfter = quitAfter;
  busy.endAfter = endAfter;
  Played out;
  RecordWriter writer;
  // Written before the game exists, so that the header comes ahead of the first entry.
  out.record = writer.header({kRecordFormat, kVer, kJapanese, seed, "2026-01-31T12:00:00Z"});
  RecordingPlatform pf(busy, [&](const RecordEntry& e) { out.record += writer.entry(e); });
  pf.onSoundLine = [&](const std::string& line) { out.sounds += line + '\n'; };
  ReadyGame game(pf, text(), {seed, {}}, &sharedPictures());
  // The keys go to the busy platform, not to the recorder, and so reach the record as inputs of a
  // player would.
  for (const ScriptStep& s : parseKeyScript(keys)) busy.addStep(s);
  std::ostringstream trace;
  TracedApp traced(game.app, game.g, &trace);
  // The script is held back until the office is ready; only then do its keys begin to come.
  traced.onOfficeReady = [&] { busy.startScript(437); };
  game.run(traced);
  out.trace = trace.str();
  out.said = busy.lines;
  return out;
}

// Nothing but the record drives this game: the seed and language come from its header and no key
// script is added. A record that does not fit ends it with BadRecord.
Played playAgain(const std::string& recordText) {
  Record r = readRecord(recordText, kVer);
  PlaybackPlatform pf(r, Pixels::Kept);
  Played out;
  pf.onSoundLine = [&](const std::string& line) { out.sounds += line + '\n'; };
  ReadyGame game(pf, text(), {r.header.seed, {}}, &sharedPictures(), r.header.language);
  std::ostringstream trace;
  TracedApp traced(game.app, game.g, &trace);
  game.run(traced);
  out.trace = trace.str();
  return out;
}

TEST(RecordPlayback, GoesAsTheRecordedGameWent) {
  // The first two cases end by their keys, the third by the window's close and the fourth by a
  // request to end, each at the fortieth wait for input.
  struct Case {
    const char* keys;
    std::optional<int> quitAfter, endAfter;
  } cases[] = {{"D R D R D 2L D R D R D R D E", {}, {}}, {"12D R 3D", {}, {}}, {"30D", 40, {}}, {"30D", {}, 40}};
  for (const Case& c : cases) {
    Played first = recordGame(41, c.keys, c.quitAfter, c.endAfter);
    // These two make sure that the comparison means something: the record must hold at least one
    // late wait and one end of the music.
    EXPECT_NE(first.record.find("\nW"), std::string::npos) << "no late wait was recorded";
    EXPECT_NE(first.record.find(" stopped "), std::string::npos) << "the music never ended";
    Played again = playAgain(first.record);
    EXPECT_EQ(again.trace, first.trace) << c.keys;
    EXPECT_EQ(again.sounds, first.sounds) << c.keys;
    if (c.quitAfter || c.endAfter) {
      // Both ways of being stopped from outside are recorded as the same kind of entry.
      EXPECT_NE(first.record.find("\nQ"), std::string::npos);
    }
  }
}

// A game continued: what the message window said while the record was
// played through reaches the real platform once, as the game goes live.
TEST(RecordPlayback, SaysTheLastLinesOnceWhenGoingLive) {
  Played first = recordGame(7, "D R D R D");
  // With a single message, saying all of them and saying the last could not be told apart.
  ASSERT_GT(first.said.size(), 1u);
  Record r = readRecord(first.record, kVer);
  BusyPlatform busy(7);
  // No receiver for entries: this test looks at the message window alone.
  RecordingPlatform pf(busy, nullptr);
  // Has to come before the game is run, as the entries stand in for the real platform from the
  // start.
  pf.playFirst(r.entries);
  busy.startScript(437);  // nothing more to play once live
  ReadyGame game(pf, text(), {r.header.seed, {}}, &sharedPictures());
  game.run();
  ASSERT_EQ(busy.lines.size(), 1u);
  EXPECT_EQ(busy.lines[0], first.said.back());
}

TEST(RecordPlayback, RefusesARecordThatDoesNotFitTheGame) {
  RecordWriter w;
  // The record itself is well formed, even without an end line, so reading it succeeds and the
  // refusal comes from the game as it is played.
  std::string text = w.header({kRecordFormat, kVer, kJapanese, 5, "2026-01-31T12:00:00Z"});
  text += w.entry({Kind::Late, 3, {}, 10, {}});  // no wait ends at 3
  try {
    playAgain(text);
    ADD_FAILURE() << "played";
  } catch (const BadRecord& e) {
    EXPECT_STREQ(e.what(), "line 2: the game does not go as recorded here");
  }
}

// The real platform of a watched game: exact waits, and the player's keys at
// the given moments of its clock.
class WatchingPlatform : public HeadlessPlatform {
 public:
  // `at` is a moment of the real clock, not of the record's. The presses have to be listed in
  // order of time, since just the next one is looked at.
  struct Press {
    uint32_t at;
    InputEvent ev;
  };
  explicit WatchingPlatform(std::vector<Press> presses)
      : HeadlessPlatform(0, Pixels::Kept), presses_(presses) {}
  // Time passes here by setting the clock, so a watch takes no real time. A press due by the
  // deadline comes first, even at the very same moment; otherwise the clock goes to the deadline
  // and there is no input. The clock is not turned back for a moment already past. Comparing the
  // signed difference keeps the order right when the 32-bit clock wraps round.
  std::optional<InputEvent> nextInput(std::optional<uint32_t> deadline) override {
    if (next_ < presses_.size() && (!deadline || int32_t(presses_[next_].at - *deadline) <= 0)) {
      if (int32_t(presses_[next_].at - clock()) > 0) clock() = presses_[next_].at;
      return presses_[next_++].ev;
    }
    // Without this a wait that has no deadline would have nothing to end it.
    if (!deadline) throw QuitRequested{};  // nobody presses anything again
    if (int32_t(*deadline - clock()) > 0) clock() = *deadline;
    return std::nullopt;
  }

 private:
  std::vector<Press> presses_;
  size_t next_ = 0;
};

WatchingPlatform::Press key(uint32_t at, int code) { return {at, {InputEvent::Kind::Key, code}}; }

// What is left of the 1000 ms is divided by the speed and rounded up: at x8 from 100, 900 / 8 =
// 112.5 takes 113. At x2 from 200 to 400 the record gets to 600, and the other 400 take 100 at x4.
// A pause adds its whole length. For a take-over the sum goes the other way: 100 ms, then 100 at
// x8, is moment 900 of the record.
TEST(WatchPace, LetsTheRecordsClockPassAtTheSpeedPicked) {
  struct Case {
    const char* what;
    std::vector<WatchingPlatform::Press> presses;
    uint32_t realEnd;                  // when 0 to 1000 of the record has passed
    std::optional<uint32_t> takeOver;  // the record's clock then
  } cases[] = {
      {"its own pace", {}, 1000, {}},
      {"x8 from 100", {key(100, '8')}, 100 + 113, {}},
      {"x2, then the keypad's 4", {key(200, '2'), key(400, 96 + 4)}, 400 + 100, {}},
      {"a key that is no speed", {key(100, '3'), key(150, '9')}, 1000, {}},
      {"paused from 300 to 800", {key(300, KeySpace), key(800, KeySpace)}, 1500, {}},
      {"a speed picked while paused", {key(300, KeySpace), key(500, '4'), key(600, KeySpace)}, 600 + 175, {}},
      {"the game's keys and a click",
       {key(100, KeyDown), key(200, KeyEsc + 1), {300, {InputEvent::Kind::Click}}},
       1000,
       {}},
      {"taken over", {key(300, 'T')}, 300, 300},
      {"taken over at x8", {key(100, '8'), key(200, 'T')}, 200, 900},
      {"taken over while paused", {key(100, KeySpace), key(700, 'T')}, 700, 100},
  };
  for (const Case& c : cases) {
    WatchingPlatform real(c.presses);
    WatchPace pace(real);
    int changes = 0;
    pace.onChange = [&changes](const WatchState&) { ++changes; };
    // Returns nothing when the whole stretch has passed, or the record's clock at the moment of a
    // take-over.
    std::optional<uint32_t> at = pace.pass(0, 1000);
    EXPECT_EQ(real.ticks(), c.realEnd) << c.what;
    EXPECT_EQ(at, c.takeOver) << c.what;
    EXPECT_EQ(pace.state().live, c.takeOver.has_value()) << c.what;
    // Holds without any key as well, so the state is also reported when no speed is picked.
    EXPECT_GE(changes, 1) << c.what;
  }
  // Esc is the one game key that counts while watching: it closes the game instead of being
  // ignored.
  WatchingPlatform real({key(100, KeyEsc)});
  WatchPace pace(real);
  EXPECT_THROW(pace.pass(0, 1000), QuitRequested);
}
// Two clocks are kept because they part as soon as the speed changes: realEnd is the player's,
// recordEnd is the one the game sees.
struct Watched {
  std::string trace, copy;   // the copy: what a take-over records
  size_t inputsWatched = 0;  // before the take-over
  uint32_t realEnd = 0, recordEnd = 0;
};

// A record watched in the window, the player pressing keys at the moments
// given; what is recorded once the player takes over.
Watched watch(const std::string& recordText, std::vector<WatchingPlatform::Press> presses) {
  Record r = readRecord(recordText, kVer);
  WatchingPlatform real(std::move(presses));
  WatchPace pace(real);
  Watched out;
  // One writer serves both the entries copied at the take-over and those recorded live after it,
  // so the distances between times go on without a break. It has to outlive the platform that
  // calls it.
  RecordWriter writer;
  RecordingPlatform pf(real, [&](const RecordEntry& e) { out.copy += writer.entry(e); });
  // Only the entries worth continuing are watched; an Esc that ended the recorded game is not
  // among them, or there would be nothing left to take over.
  pf.watchFirst(entriesToContinue(r), pace);
  pf.onTakeOver = [&](const std::vector<RecordEntry>& played) {
    // Starts the copy afresh with the record's own header, so the seed and language stay those of
    // the game watched. The played entries follow, and the live ones are added behind them.
    out.copy = writer.header(r.header);
    for (const RecordEntry& e : played) {
      out.copy += writer.entry(e);
      out.inputsWatched += e.kind == Kind::Input;
    }
  };
  ReadyGame game(pf, text(), {r.header.seed, {}}, &sharedPictures(), r.header.language);
  std::ostringstream trace;
  TracedApp traced(game.app, game.g, &trace);
  game.run(traced);
  out.trace = trace.str();
  out.realEnd = real.ticks();
  out.recordEnd = pf.ticks();
  return out;
}

// The line break at the end of the text does not give an empty last line.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(WatchedRecord, PlaysAsRecordedAtItsOwnPaceUntilItsLastInput) {
  Played first = recordGame(41, "D R D R D 2L D R D R D R D E");
  // Nobody presses a key: the watch stops before the Esc that ended the game,
  // and the window's close ends it there.
  Watched w = watch(first.record, {});
  std::vector<std::string> recorded = linesOf(first.trace), watched = linesOf(w.trace);
  // Drops the line of the Esc, which the watch does not get to.
  recorded.pop_back();
  // Must stop the test if it fails, because the next line takes that many elements from `watched`.
  ASSERT_GE(watched.size(), recorded.size());
  EXPECT_EQ(std::vector<std::string>(watched.begin(), watched.begin() + long(recorded.size())), recorded);
  // No speed was picked, so both clocks have to show the same time.
  EXPECT_EQ(w.realEnd, w.recordEnd) << "the watch did not go at the record's pace";
  EXPECT_EQ(w.copy, "") << "a record only watched is recorded nowhere";
}

TEST(WatchedRecord, TakenOverGoesOnLiveInACopyThatPlaysAgain) {
  Played first = recordGame(41, "D R D R D 2L D R D R D R D E");
  const uint32_t t = 4000;
  // The Left at 1500 falls into the watching and is not passed to the game. From 2000 to 4000 the
  // record runs at x8, which covers up to 16000 ms of it. After T at 4000 the remaining four keys
  // belong to the game, the Esc ending it.
  Watched w =
      watch(first.record, {key(t - 2500, KeyLeft), key(t - 2000, '8'), key(t, 'T'), key(t + 900, KeyDown),
                           key(t + 2000, KeyRight), key(t + 2500, KeyDown), key(t + 9000, KeyEsc)});
  ASSERT_NE(w.copy, "") << "not taken over";
  const size_t played = w.inputsWatched;
  std::vector<std::string> recorded = linesOf(first.trace), watched = linesOf(w.trace);
  ASSERT_GE(played, 2u) << "too little was watched before the take-over";
  // The trace has one line more than there were inputs: those watched plus the four pressed live.
  ASSERT_EQ(watched.size(), 1 + played + 4) << "the keys after the take-over did not all reach the game";
  // The handling of the last input watched may go on after the take-over.
  for (size_t i = 0; i < played; ++i) EXPECT_EQ(watched[i], recorded[i]) << "line " << i + 1;
  // The copy is a full record of its own: played from the start, it goes through the watched part
  // and the live part alike.
  EXPECT_EQ(playAgain(w.copy).trace, w.trace);
}

// The link carries the whole record in its fragment. Padding is left out and the characters are
// those of base64url, so nothing in it needs escaping in an address.
TEST(RecordLink, HoldsTheRecordWhereverTheFragmentStands) {
  const std::string fragment = linkFragment(sampleRecord());
  ASSERT_THAT(fragment, ::testing::StartsWith("#game="));
  EXPECT_EQ(fragment.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_",
                                       std::string("#game=").size()),
            std::string::npos)
      << "not base64url without padding: " << fragment;
  // What stands before #game= makes no difference, be it nothing, a path or a query.
  for (const std::string& link : {fragment, "https://example.org/mofurican/" + fragment,
                                  "http://localhost:8000/index.html?lang=en" + fragment}) {
    EXPECT_TRUE(looksLikeLink(link));
    EXPECT_EQ(recordTextOfLink(link), sampleRecord()) << link;
  }
  EXPECT_FALSE(looksLikeLink("/home/player/.local/share/mofurican/games/2026-01-31-120000123.rec"));
}

TEST(RecordLink, RefusesBadLinksInOneLine) {
  const std::string good = linkFragment(sampleRecord());
  // About half the link, with a length divisible by four. Less the six characters of #game= that
  // leaves two over from the groups of four, enough for a byte, so it is the packed data that ends
  // too soon. In "abcde" a single character is left over, which cannot make a byte.
  const std::string cut = good.substr(0, good.size() / 8 * 4);
  // The characters are counted from 1 behind #game=, so the star in "ab*d" is character 3. The
  // last case packs very small, as it is one letter repeated; the limit is on the unpacked text.
  struct Case {
    std::string link, says;
  } cases[] = {
      {"https://example.org/mofurican/", "no #game="},
      {"https://example.org/#lang=en", "no #game="},
      {"#game=", "is empty"},
      {"#game=ab*d", "character 3 of its data is not base64url"},
      {"#game=abcd==", "character 5 of its data is not base64url"},
      {"#game=abcde", "cut short"},
      {cut, "cut short"},
      {"#game=____", "not DEFLATE"},
      {good + "AAAA", "goes on past"},
      {linkFragment(std::string(kLinkRecordMax + 1, 'a')), "larger than 1024 KiB"},
  };
  for (const Case& c : cases) {
    try {
      recordTextOfLink(c.link);
      ADD_FAILURE() << "read: " << c.link;
    } catch (const BadRecord& e) {
      // The beginning tells the player that the link is at fault, and the message stays on one
      // line for showing.
      EXPECT_THAT(e.what(), ::testing::StartsWith("the game's link: ")) << c.link;
      EXPECT_THAT(e.what(), ::testing::HasSubstr(c.says)) << c.link;
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
    }
  }
  try {
    // The link itself unpacks without complaint, but its text is no complete header. The record's
    // own message, with its line, then follows the link's.
    openRecord(linkFragment("mofurican-record 1\n"), kVer);
    ADD_FAILURE() << "a link of no record was read";
  } catch (const BadRecord& e) {
    EXPECT_THAT(e.what(), ::testing::StartsWith("the game's link: line 1: "));
  }
}

}  // namespace
}  // namespace mof
