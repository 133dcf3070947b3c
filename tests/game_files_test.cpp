// The desktop's folder of records: a new file a game, the last 100 kept,
// continuing the newest unfinished game, and a folder that cannot be
// written leaving one line and no record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "record/GameFiles.h"
#include "record/RecordFiles.h"

namespace mof {
namespace {

namespace fs = std::filesystem;
using Kind = RecordEntry::Kind;
constexpr const char* kVer = "1.2.3";

// Gives each test an empty folder of its own and removes it afterwards. The process id in its name
// keeps test processes running at the same time apart.
struct GameFilesTest : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("games-" + std::to_string(getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
  RecordHeader header() const { return {kRecordFormat, kVer, kJapanese, 42, "2026-01-31T12:00:00Z"}; }
  RecordEntry key(uint32_t t, int code) const {
    return {Kind::Input, t, {InputEvent::Kind::Key, code}, 0, {}};
  }
  // Writes a record of two keys, KeyDown and then KeyEsc, and closes it with the given ending, or
  // with none for nullopt. The file object is gone on return, so callers get only the path.
  std::string game(std::optional<RecordEnd::How> how) {
    GameFile f = GameFile::create(dir, header());
    f.add(key(4000, KeyDown));
    f.add(key(5000, KeyEsc));
    if (how) f.end({*how, 1, 0});
    return f.path();
  }
};

TEST_F(GameFilesTest, WritesEachLineAsItComesAndKeepsTheLastHundred) {
  // The numbers run from 100 to 229, all three digits long, so that the order of the names is the
  // order of the numbers.
  for (int i = 0; i < 130; ++i)
    std::ofstream(dir / ("2000-01-01-000000" + std::to_string(100 + i) + ".rec")) << "x\n";
  GameFile f = GameFile::create(dir, header());
  ASSERT_TRUE(f.recording()) << f.why();
  f.add(key(3900, KeyDown));
  // Flushed: read back while the file is still open.
  Record r = loadRecord(f.path(), kVer);
  ASSERT_EQ(r.entries.size(), 1u);
  EXPECT_FALSE(r.end);
  std::vector<std::string> files = recordFiles(dir);
  ASSERT_EQ(files.size(), kGamesKept);
  EXPECT_EQ(files.front(), f.path());
  // The new file takes one of the hundred places, which leaves 99 for the old ones: 131 to 229.
  EXPECT_EQ(fs::path(files.back()).filename(), "2000-01-01-000000131.rec");
}

// The newest name belongs to a file that is no record, and the newest real game is over. Both must
// be passed over to reach the closed one, and the unreadable file is reported in refused.
TEST_F(GameFilesTest, ContinuesTheNewestUnfinishedGameWithoutWhatEndedIt) {
  game(RecordEnd::How::Esc);
  std::string closed = game(RecordEnd::How::Closed);
  game(RecordEnd::How::Over);
  std::ofstream(dir / "9999-01-01-000000000.rec") << "not a record\n";
  std::string refused;
  std::optional<std::string> last = lastUnfinished(dir, kVer, &refused);
  ASSERT_TRUE(last);
  EXPECT_EQ(*last, closed);
  EXPECT_NE(refused.find("line 1: this is not a game's record"), std::string::npos) << refused;

  Record r = loadRecord(closed, kVer);
  std::vector<RecordEntry> entries = entriesToContinue(r);
  // The file held KeyDown and KeyEsc; the KeyEsc is dropped, so that continuing does not end the
  // game again at once.
  ASSERT_EQ(entries.size(), 1u);
  // Writes over the same path, so the header and entries have to be loaded before this.
  GameFile f = GameFile::rewrite(closed, r.header, entries);
  f.add(key(9000, KeyLeft));
  Record again = loadRecord(closed, kVer);
  ASSERT_EQ(again.entries.size(), 2u);
  EXPECT_EQ(again.entries[1].t, 9000u);
  EXPECT_FALSE(again.end);
}

TEST_F(GameFilesTest, AFolderThatCannotBeWrittenIsSaidInOneLine) {
  std::ofstream(dir / "file") << "x";
  // A folder cannot be made beneath a regular file, so creation fails whatever the user's
  // permissions are.
  GameFile f = GameFile::create((dir / "file" / "games").string(), header());
  EXPECT_FALSE(f.recording());
  EXPECT_NE(f.why().find("cannot record the game in"), std::string::npos) << f.why();
  EXPECT_EQ(f.why().find('\n'), std::string::npos);
  f.add(key(1, KeyDown));  // goes nowhere, and nothing breaks
}

TEST(GamesFolder, IsInThePlayersDataFolder) {
  // The lookup is passed in and answers for one variable only, so the real environment plays no
  // part in the result.
  EXPECT_EQ(gamesFolder([](const char* n) -> const char* {
              return std::string(n) == "XDG_DATA_HOME" ? "/data" : nullptr;
            }).value_or(""),
            "/data/mofurican/games");
}

}  // namespace
}  // namespace mof
