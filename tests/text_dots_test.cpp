// Every "i" and "j" of the English texts keeps its dot: each text drawn by
// the game's own renderer in the style of its box, the dot of each letter
// is dark enough to see on the hatched panels and parted from the stem by
// a clear row. (The Japanese face's Latin letters lose it at 1x.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "lang/Texts.h"
#include "text/Text.h"

namespace mof {
namespace {

constexpr int kWidth = 800, kHeight = 40, kTop = 8;
// Coverage out of 255: a dot must reach kSeen somewhere; below kClear a
// pixel is clear, and parts the dot from the stem.
constexpr int kSeen = 160, kClear = 64;

// The coverage of text drawn white on black as in box.
std::vector<int> coverage(TextRenderer& r, std::string_view text, const TextBox& box, bool latin) {
  Surface s(kWidth, kHeight);
  r.draw(s, box.x, kTop, text, {box.points, box.bold, {255, 255, 255}, latin});
  std::vector<int> out(size_t(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) out[size_t(y) * kWidth + x] = Rgb::fromPacked(s.pixel(x, y)).r;
  return out;
}

struct Blob {
  int darkest = 0, left = kWidth, right = -1, bottom = -1;
};

// The four-connected blobs of the pixels marked in ink.
std::vector<Blob> blobs(const std::vector<bool>& ink, const std::vector<int>& cov) {
  std::vector<Blob> out;
  std::vector<bool> seen(ink.size());
  for (size_t start = 0; start < ink.size(); ++start) {
    if (!ink[start] || seen[start]) continue;
    Blob b;
    std::vector<size_t> todo{start};
    seen[start] = true;
    while (!todo.empty()) {
      const size_t at = todo.back();
      todo.pop_back();
      const int x = int(at % kWidth), y = int(at / kWidth);
      b.darkest = std::max(b.darkest, cov[at]);
      b.left = std::min(b.left, x), b.right = std::max(b.right, x), b.bottom = std::max(b.bottom, y);
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        const size_t next = size_t(ny) * kWidth + nx;
        if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight || !ink[next] || seen[next]) continue;
        seen[next] = true;
        todo.push_back(next);
      }
    }
    out.push_back(b);
  }
  return out;
}

// The dots seen: for each "i" and "j", the ink it adds to the text before
// it falls into blobs; the topmost, its dot, must be dark enough somewhere
// and have a clear row beneath it, before the stem.
int visibleDots(TextRenderer& r, std::string_view text, const TextBox& box, bool latin) {
  int dots = 0;
  for (size_t at = text.find_first_of("ij"); at != std::string_view::npos;
       at = text.find_first_of("ij", at + 1)) {
    const std::vector<int> before = coverage(r, text.substr(0, at), box, latin);
    const std::vector<int> with = coverage(r, text.substr(0, at + 1), box, latin);
    std::vector<bool> ink(with.size());
    for (size_t i = 0; i < with.size(); ++i) ink[i] = with[i] - before[i] >= kClear;
    const std::vector<Blob> parts = blobs(ink, with);
    if (parts.size() < 2) continue;  // the dot has run into the stem
    const Blob& dot = *std::min_element(parts.begin(), parts.end(),
                                        [](const Blob& a, const Blob& b) { return a.bottom < b.bottom; });
    bool clearBelow = dot.bottom + 1 < kHeight;
    for (int x = dot.left; x <= dot.right && clearBelow; ++x)
      clearBelow = with[size_t(dot.bottom + 1) * kWidth + x] < kClear;
    dots += dot.darkest >= kSeen && clearBelow;
  }
  return dots;
}

int dottedLetters(std::string_view text) {
  int n = 0;
  for (char c : text) n += c == 'i' || c == 'j';
  return n;
}

class TextDots : public testing::Test {
 protected:
  static void SetUpTestSuite() { renderer = TextRenderer::open().release(); }
  static void TearDownTestSuite() { delete renderer; }
  static TextRenderer* renderer;
};

TextRenderer* TextDots::renderer = nullptr;

TEST_F(TextDots, EveryIAndJOfTheEnglishTextsKeepsItsDot) {
  const auto entries = textEntries();
  const auto texts = textsOf(kEnglish);
  int letters = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    const TextEntry& e = entries[i];
    if (e.box.right < e.box.x) continue;  // the window title is not drawn by the game
    const std::string shown = e.widest(texts[i]);
    EXPECT_EQ(visibleDots(*renderer, shown, e.box, true), dottedLetters(shown))
        << e.context << ": \"" << shown << "\" at " << e.box.points << " pt" << (e.box.bold ? " bold" : "");
    letters += dottedLetters(shown);
  }
  EXPECT_GT(letters, 100);
}

// The check sees the fault it is for: the names on the stamina line and an
// estimate in the Japanese face, where the dots melt into the stems.
TEST_F(TextDots, TheJapaneseFacesLatinLettersLoseTheirDots) {
  const TextBox& estimate = kEstimateText;
  for (std::string_view text : {"Mari", "Misa", "Train the Mofuricans"}) {
    EXPECT_EQ(visibleDots(*renderer, text, estimate, true), dottedLetters(text)) << text;
    EXPECT_LT(visibleDots(*renderer, text, estimate, false), dottedLetters(text)) << text;
  }
}

}  // namespace
}  // namespace mof
