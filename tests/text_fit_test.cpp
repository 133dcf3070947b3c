// Every text of every language fits its box on the screen, measured by the
// game's own text renderer in the face, size and weight it is drawn in, at
// its widest (the largest figures the rules allow). A translator whose line
// is too long learns it here.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "lang/Texts.h"
#include "text/Text.h"

namespace mof {
namespace {

constexpr int kWidth = 800, kHeight = 40, kTop = 8;

class TextFit : public testing::Test {
 protected:
  static void SetUpTestSuite() { renderer = TextRenderer::open().release(); }
  static void TearDownTestSuite() { delete renderer; }

  // The rightmost inked column of `text` drawn as in `box`; -1 for no ink.
  static int inkRight(std::string_view text, const TextBox& box, bool latin) {
    Surface s(kWidth, kHeight);
    renderer->draw(s, box.x, kTop, text, {box.points, box.bold, {255, 255, 255}, latin});
    for (int x = kWidth - 1; x >= 0; --x)
      for (int y = 0; y < kHeight; ++y)
        if (s.pixel(x, y) != 0) return x;
    return -1;
  }

  // What is wrong with a text in its box, if anything.
  // latin: in the Latin face, as English texts are drawn.
  static std::optional<std::string> misfit(std::string_view text, const TextBox& box, bool latin = false) {
    if (text.find_first_of("\n\r\t") != std::string_view::npos) return "has a line break or tab";
    const int right = inkRight(text, box, latin);
    if (right > box.right)
      return "is " + std::to_string(right - box.right) + " px too wide for its " +
             std::to_string(box.width()) + " px at " + std::to_string(box.points) + " pt";
    return std::nullopt;
  }

  static TextRenderer* renderer;
};

TextRenderer* TextFit::renderer = nullptr;

// The original's own game-over prompt runs past the message window, whose
// edge cuts it off; the Japanese game keeps it so.
bool keptAsTheOriginal(const Language& l, const TextEntry& e) {
  return l.japanese() && e.context == "message: bankrupt, everyone, lower line";
}

TEST_F(TextFit, EveryTextOfEveryLanguageFitsItsBox) {
  const auto entries = textEntries();
  int checked = 0;
  for (const Language& l : languages()) {
    const auto texts = textsOf(l);
    for (size_t i = 0; i < entries.size(); ++i) {
      const TextEntry& e = entries[i];
      if (e.box.right < e.box.x || keptAsTheOriginal(l, e)) continue;  // the window title has no box
      const std::string shown = e.widest(texts[i]);
      const std::optional<std::string> problem = misfit(shown, e.box, !l.japanese());
      EXPECT_FALSE(problem) << l.code << ", " << e.context << ": \"" << shown << "\" "
                            << problem.value_or("");
      ++checked;
    }
  }
  EXPECT_GT(checked, 300);
}

TEST_F(TextFit, ALineTooLongIsFound) {
  const TextBox &message = kMessageText, &estimate = kEstimateText;
  EXPECT_FALSE(misfit("So, boss, what's the", message));
  EXPECT_TRUE(misfit("So, boss, what's the job today? Tell me", message));
  EXPECT_TRUE(misfit("だんな、今日の仕事はなんですかい？", message));
  EXPECT_FALSE(misfit("Buy 8000 feed", estimate));
  EXPECT_TRUE(misfit("Buy 8000 bags of the finest feed", estimate));
  EXPECT_TRUE(misfit("two\nlines", estimate));
  // The widest figures count: a format that fits with small numbers may not.
  EXPECT_FALSE(misfit(withFigures("Buy %d feed at once, boss", std::array{8}), estimate));
  EXPECT_TRUE(misfit(withFigures("Buy %d feed at once, boss", std::array{8000}), estimate));
}

// The marker's triangle shows where the president's line goes on; every
// language keeps it where the Japanese one stands.
TEST_F(TextFit, TheMarkersTriangleStaysInPlace) {
  const TextBox box = textEntries().front().box;
  const int japanese = inkRight(closingMarker(kJapanese), box, false);
  for (const Language& l : languages())
    EXPECT_NEAR(inkRight(closingMarker(l), box, !l.japanese()), japanese, 3) << l.code;
}

}  // namespace
}  // namespace mof
