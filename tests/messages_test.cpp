// What the employees say: chosen lines, the game-over prompt, and how many
// lines each situation holds.
#include "state/Messages.h"

#include <gtest/gtest.h>

#include <string>

namespace mof {
namespace {

// Indexes into JMes in the order employee, situation, line. Each situation has two line slots, so
// line is 0 or 1.
struct Line {
  int employee, situation, line;
  const char* text;
};

// Lines chosen for their look-alike characters: U+3000 spaces, U+2026, the
// full-width marks and digits, and the one ASCII "!".
const Line kChosen[] = {
    {0, 0, 0, "だんな、今日の仕事は"},
    {0, 0, 1, "なんですかい？"},
    {1, 0, 0, "うー\u2026、ねむい\u2026"},
    {2, 0, 0, "キャプテーン！\u3000あたしは\u3000"},
    {3, 0, 1, "今日はなにをいたしましょうか"},
    {0, 1, 0, "お？\u3000わしが一番ですかい"},
    {0, 1, 1, "張り切りすぎちまったな!"},
    {2, 1, 1, "さあ！\u3000お仕事お仕事！"},
    {3, 1, 0, "おはようございます、社長"},
    {5, 1, 0, "よーし！\u3000いちばーん！"},
    {0, 2, 1, "おまかせあれ"},
    {1, 2, 0, "まあ、こんなもんだろ\u2026"},
    {1, 3, 0, "これで\u3000いいかい\u2026？"},
    {5, 3, 0, "かんたん\u3000かんたん！"},
    {0, 4, 0, "よし！\u3000そうだ！"},
    {0, 4, 1, "いいぞ！\u3000もういっちょ！"},
    {2, 4, 1, "\u2026うん！\u3000上手上手！"},
    {3, 4, 0, "１、２、３"},
    {1, 5, 1, "帰りてー\u2026"},
    {3, 6, 0, "ありがとうございます"},
    {3, 7, 0, "産まれたてのモフリカンは"},
    {4, 8, 0, "じゃ、作っとくよ"},
    {5, 9, 0, "あはははー！おもしれー！"},
    {0, 10, 1, "故郷をおもいだしますな\u2026"},
    {5, 10, 0, "わーい！"},
    {2, 11, 0, "わーい！"},
    {4, 11, 0, "どーも\u3000どーも"},
    {1, 12, 0, "\u2026"},
    {2, 12, 0, "キャプテン、おはよー！"},
    {2, 13, 0, "もー\u2026\u3000疲れた！"},
    {5, 13, 0, "僕もうヘトヘトだよ！"},
    {3, 14, 0, "社長\u2026、倒産です\u2026。"},
    {5, 14, 0, "あ！\u3000お金がない！"},
};

class MessageTable : public ::testing::Test {
 protected:
  // googletest builds a new fixture for each test, so JmesTouroku fills a fresh GameState every
  // time and no test sees another's changes.
  void SetUp() override { JmesTouroku(st); }
  const std::string& at(int e, int s, int l) const { return st.JMes[e][s][l]; }
  GameState st;
};

TEST_F(MessageTable, ChosenLinesCharacterForCharacter) {
  // The comparison is on whole strings, so an ASCII "!" in place of the full-width mark, or an
  // ordinary space for U+3000, fails here.
  for (const Line& l : kChosen)
    EXPECT_EQ(at(l.employee, l.situation, l.line), l.text)
        << "employee " << l.employee << " situation " << l.situation << " line " << l.line;
}

TEST_F(MessageTable, EveryEmployeeEndsTheGameWithTheSamePrompt) {
  for (int e = 0; e < 6; ++e) EXPECT_EQ(at(e, 14, 1), "【GAME OVER】push any key.") << e;
}

TEST_F(MessageTable, LinesPerSituation) {
  // Non-empty lines of employees 0-5 for situations 0-14.
  const int expected[15] = {12, 12, 9, 8, 12, 11, 8, 11, 6, 9, 11, 6, 9, 6, 12};
  // Six employees with two slots each give at most 12 per situation. A 12 therefore means that all
  // six say two lines, while 9 means three slots are empty.
  for (int s = 0; s < 15; ++s) {
    int n = 0;
    // A bool adds as 0 or 1, so n counts the slots that hold text.
    for (int e = 0; e < 6; ++e)
      for (int l = 0; l < 2; ++l) n += !at(e, s, l).empty();
    EXPECT_EQ(n, expected[s]) << "situation " << s;
  }
}

TEST_F(MessageTable, PresidentAndSituationFifteenStayEmpty) {
  for (int s = 0; s < 16; ++s)
    for (int l = 0; l < 2; ++l) EXPECT_TRUE(at(kPresident, s, l).empty()) << s;
  // This loop goes up to employee index 6, one beyond the six whose lines are counted above.
  for (int e = 0; e < 7; ++e)
    for (int l = 0; l < 2; ++l) EXPECT_TRUE(at(e, 15, l).empty()) << e;
}

// The counts per situation don't tell whose slot is empty; these three spots pin that down for
// single employees.
TEST_F(MessageTable, EmptyLinesWhereTheEmployeeSaysOneLine) {
  EXPECT_TRUE(at(1, 2, 1).empty());
  EXPECT_TRUE(at(3, 5, 1).empty());
  EXPECT_TRUE(at(5, 12, 1).empty());
}

}  // namespace
}  // namespace mof
