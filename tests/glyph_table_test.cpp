// The built-in glyph table of the web page: every text of every language
// (at its widest) and every text the game draws in whole games in each
// language is in it, and it gives exactly the pixels of the desktop's
// FreeType renderer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ReadyGame.h"
#include "lang/Texts.h"
#include "text/table/TableText.h"
#include "tools/headless/Options.h"

namespace mof {
namespace {

struct Drawn {
  std::string text;
  int points;
  bool bold;
  bool latin;
  auto operator<=>(const Drawn&) const = default;
  TextStyle style(Rgb color) const { return {points, bold, color, latin}; }
};

// The desktop renderer, noting every text and style it is asked for.
class RecordingText : public TextRenderer {
 public:
  explicit RecordingText(TextRenderer& inner) : inner_(inner) {}
  void draw(Surface& s, int x, int y, std::string_view utf8, const TextStyle& style) override {
    drawn.insert({std::string(utf8), style.points, style.bold, style.latin});
    inner_.draw(s, x, y, utf8, style);
  }
  std::set<Drawn> drawn;

 private:
  TextRenderer& inner_;
};

std::string fixture(const std::string& name) {
  const char* src = std::getenv("MOF_SOURCE_DIR");
  std::ifstream in(std::string(src ? src : ".") + "/tests/e2e/fixtures/" + name);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The texts of a whole game played as the runner plays it.
void playFixture(RecordingText& text, Language language, double random, const std::string& keys) {
  HeadlessPlatform pf;
  ReadyGame game(pf, text, {std::nullopt, random}, nullptr, language);
  pf.onPinRandom = [&game](double r) { game.g.rng.pin(r); };
  for (const ScriptStep& step : parseKeyScript(keys)) pf.addStep(step);
  game.app.Form_Load();
  game.loop.run(game.app, [&] { return game.app.officeReady(); });
  pf.startScript(1);
  game.loop.run(game.app);
}

class GlyphTableTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    desktop = TextRenderer::open().release();
    recorded = new RecordingText(*desktop);
    for (const Language& language : languages()) {
      // The won game, on through every closing line.
      playFixture(*recorded, language, 0.7, fixture("winning_game.keys") + " 30D");
      playFixture(*recorded, language, 0.55, fixture("losing_game.keys"));
    }
  }
  static void TearDownTestSuite() {
    delete recorded;
    delete desktop;
  }

  // Every text of every language, as written and at its widest, in the
  // style of its box.
  static std::set<Drawn> textTables() {
    std::set<Drawn> out;
    const std::span<const TextEntry> entries = textEntries();
    for (const Language& language : languages()) {
      const std::span<const std::string_view> texts = textsOf(language);
      for (size_t i = 0; i < entries.size() && i < texts.size(); ++i) {
        const TextBox& box = entries[i].box;
        if (box.right < box.x) continue;  // not drawn on the screen (the window title)
        const bool latin = !language.japanese();
        out.insert({std::string(texts[i]), box.points, box.bold, latin});
        if (entries[i].widest) out.insert({entries[i].widest(texts[i]), box.points, box.bold, latin});
      }
    }
    return out;
  }

  static TextRenderer* desktop;
  static RecordingText* recorded;
};

TextRenderer* GlyphTableTest::desktop = nullptr;
RecordingText* GlyphTableTest::recorded = nullptr;

TEST_F(GlyphTableTest, WholeGamesDrawManyTexts) {
  EXPECT_GT(recorded->drawn.size(), 200u);
  EXPECT_TRUE(recorded->drawn.count({"☆☆　おしまい　☆☆", 10, false, false}))
      << "the won game reaches its last line";
  EXPECT_TRUE(recorded->drawn.count({"☆☆  The End  ☆☆", 10, false, true})) << "the English game's last line";
}

TEST_F(GlyphTableTest, HasEveryCharacterOfEveryText) {
  TableText table;
  Surface s(768, 40);
  std::set<Drawn> texts = textTables();
  texts.insert(recorded->drawn.begin(), recorded->drawn.end());
  for (const Drawn& d : texts) table.draw(s, 0, 0, d.text, d.style(kBlack));
  for (const GlyphKey& k : table.missing())
    ADD_FAILURE() << "no glyph U+" << std::hex << uint32_t(k.cp) << std::dec << " at " << int(k.ppem) << " px"
                  << (k.bold ? " bold" : "") << (k.latin ? " Latin" : "");
}

TEST_F(GlyphTableTest, TablesMissingGlyphIsReported) {
  TableText table;
  Surface s(100, 40);
  table.draw(s, 0, 0, "\xe9\xbe\x98", {10, false, kBlack});  // a kanji no text has
  EXPECT_EQ(table.missing().size(), 1u);
}

// The same pixels as the desktop, on a hatched ground so that blending shows.
TEST_F(GlyphTableTest, DrawsTheDesktopsPixels) {
  TableText table;
  std::set<Drawn> texts = textTables();
  texts.insert(recorded->drawn.begin(), recorded->drawn.end());
  int differing = 0;
  for (const Drawn& d : texts) {
    Surface a(768, 40), b(768, 40);
    for (int y = 0; y < 40; y += 2) drawLine(a, 0, y, 767, y, {95, 96, 143});
    b = a;
    const TextStyle style = d.style({255, 255, 255});
    desktop->draw(a, 3, 5, d.text, style);
    table.draw(b, 3, 5, d.text, style);
    bool same = true;
    for (int y = 0; y < 40 && same; ++y)
      for (int x = 0; x < 768 && same; ++x) same = a.pixel(x, y) == b.pixel(x, y);
    if (!same && ++differing <= 5) ADD_FAILURE() << "other pixels for \"" << d.text << "\"";
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace mof
