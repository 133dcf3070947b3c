// Japanese text on the pixel surfaces: where glyphs land, how big and bold
// they are, how they blend, and what happens when no usable face exists.
#include "text/Text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "text/Glyphs.h"

namespace mof {
namespace {

constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kHatch{95, 96, 143}, kBrown{128, 64, 0};

// Returns a surface of one colour, the known ground that later drawings are compared against. No
// changes are tracked at this point, so tests that count marks turn tracking on after the fill.
Surface filled(int w, int h, Rgb c) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.setPixel(x, y, c.packed());
  return s;
}

// The smallest rectangle holding every pixel that differs between a and b.
Rect inkBox(const Surface& a, const Surface& b) {
  // The box starts inside out, so the first differing pixel sets all four edges. The loops use the
  // size of a, so b must be at least as large.
  int x1 = a.width(), y1 = a.height(), x2 = -1, y2 = -1;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) {
        x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
      }
  // With no difference x2 is still -1, and the default Rect stands for no ink; callers test it
  // with empty(). A single difference at (5, 7) gives {5, 7, 1, 1}.
  if (x2 < 0) return {};
  return {x1, y1, x2 - x1 + 1, y2 - y1 + 1};
}

// Sum over all pixels of how much darker b is than a.
long darkness(const Surface& a, const Surface& b) {
  // The sum is signed, so a pixel that got lighter takes away from it. One pixel gone from white
  // to black adds 3 * 255 = 765.
  long sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      Rgb p = a.rgb(x, y), q = b.rgb(x, y);
      sum += (p.r - q.r) + (p.g - q.g) + (p.b - q.b);
    }
  return sum;
}

// Opens one renderer for the whole suite and lends it to each test. The static pointer takes over
// ownership through release(), so the delete after the last test is what frees it.
class TextTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { renderer = TextRenderer::open().release(); }
  static void TearDownTestSuite() { delete renderer; }

  // Finds the ink by drawing on one of two equal white surfaces and comparing them. The style's
  // colour must differ from white, and ink beyond 400 by 80 pixels is not measured.
  static Rect drawnBox(std::string_view text, int x, int y, TextStyle style) {
    Surface before = filled(400, 80, kWhite), after = before;
    renderer->draw(after, x, y, text, style);
    return inkBox(before, after);
  }

  static TextRenderer* renderer;
};
TextRenderer* TextTest::renderer = nullptr;

TEST_F(TextTest, JapaneseTextIsPaintedInItsLineBox) {
  Rect box = drawnBox("株式会社", 30, 20, {10, false, kBlack});
  ASSERT_FALSE(box.empty());
  EXPECT_GE(box.x, 30);
  EXPECT_GE(box.y, 20);
  // The right edge may reach 30 + 52 + 1 = 83, one pixel past the four advances. The lower bound
  // of 40 on the width keeps a line with missing glyphs from passing.
  EXPECT_LE(box.x + box.w, 30 + 4 * 13 + 1);  // four full-width glyphs of 13 pixels
  EXPECT_GE(box.w, 40);
  EXPECT_LE(box.y + box.h, 20 + 15);
}

TEST_F(TextTest, LinesFitTheRowsOfTheScreen) {
  // The message lines are 15 pixels apart at 10 points, the figures 20 at 11.
  const std::string tall = "資金ぁgjy【】ョ｜";
  // The upper limit keeps neighbouring lines from touching; the lower one catches glyphs that come
  // out too small or cut off.
  struct Case {
    int points, maxRows, minRows;
  } cases[] = {{10, 15, 11}, {11, 20, 13}};
  for (const Case& c : cases) {
    for (bool bold : {false, true}) {
      Rect box = drawnBox(tall, 10, 30, {c.points, bold, kBlack});
      SCOPED_TRACE(testing::Message() << c.points << " pt, bold " << bold);
      EXPECT_GE(box.y, 30);
      EXPECT_LE(box.y + box.h, 30 + c.maxRows);
      EXPECT_GE(box.h, c.minRows);
    }
  }
  // Guards against both sizes being drawn alike, which the limits above would let through for
  // heights of 13 to 15 rows.
  EXPECT_GT(drawnBox(tall, 10, 30, {11, false, kBlack}).h, drawnBox(tall, 10, 30, {10, false, kBlack}).h);
}

TEST_F(TextTest, BoldIsDarkerButKeepsTheAdvances) {
  const std::string run = "資資資資資資資資";
  Surface white = filled(400, 80, kWhite), normal = white, bold = white;
  renderer->draw(normal, 10, 10, run, {11, false, kBlack});
  renderer->draw(bold, 10, 10, run, {11, true, kBlack});
  // Bold must add more than 15 percent of ink: if the normal run measures 20000, bold has to
  // exceed 23000. Both are measured against the same untouched white surface.
  EXPECT_GT(darkness(white, bold), darkness(white, normal) * 115 / 100);
  Rect n = inkBox(white, normal), b = inkBox(white, bold);
  EXPECT_GE(b.w, n.w);
  // Eight glyphs: wider advances would add at least a pixel each.
  EXPECT_LE(b.w - n.w, 3);
}

TEST_F(TextTest, BlackThenWhiteOnePixelRightGivesWhiteGlyphsWithADarkLeftEdge) {
  Surface before = filled(300, 40, kHatch), s = before;
  renderer->draw(s, 20, 10, "資金 3000", {11, true, kBlack});
  // The order matters: white goes on last and covers the black except at the left edges, where the
  // black drawn one pixel earlier still shows.
  renderer->draw(s, 21, 10, "資金 3000", {11, true, kWhite});
  bool anyWhite = false;
  int inkRows = 0;
  for (int y = 0; y < s.height(); ++y) {
    for (int x = 0; x < s.width(); ++x) anyWhite |= s.rgb(x, y) == kWhite;
    // Walks from the left to the first pixel of the row that differs from the ground. That pixel
    // belongs to the black drawing, so it has to be darker than the hatch colour in all three
    // channels.
    int x = 0;
    while (x < s.width() && s.pixel(x, y) == before.pixel(x, y)) ++x;
    // Rows above and below the glyphs have no ink and no edge to check; inkRows makes sure that
    // enough rows were not skipped.
    if (x == s.width()) continue;
    ++inkRows;
    Rgb edge = s.rgb(x, y);
    EXPECT_TRUE(edge.r < kHatch.r && edge.g < kHatch.g && edge.b < kHatch.b) << "row " << y << " x " << x;
  }
  EXPECT_TRUE(anyWhite);
  EXPECT_GE(inkRows, 10);
}

TEST_F(TextTest, OnlyGlyphPixelsChangeAndEachBlendsTowardsTheColour) {
  // A checkerboard shows any pixel painted with a box or a wrong blend.
  Surface before(200, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x)
      before.setPixel(x, y, ((x + y) % 2 ? Rgb{200, 40, 90} : Rgb{10, 220, 60}).packed());
  Surface s = before;
  const Rgb brown = kBrown;
  renderer->draw(s, 5, 5, "えさを　買う", {10, false, brown});
  // The limits are included and may come in either order, since the ink is lighter than the ground
  // in some channels and darker in others. Green from 40 towards 64 rises while red from 200
  // towards 128 falls.
  auto between = [](int v, int a, int b) { return v >= std::min(a, b) && v <= std::max(a, b); };
  int changed = 0, unchangedInBox = 0;
  Rect box = inkBox(before, s);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x) {
      Rgb was = before.rgb(x, y), now = s.rgb(x, y);
      if (was == now) {
        // Counts untouched pixels within the ink's bounds. A renderer that filled the background
        // of its glyphs would leave next to none.
        bool inside = x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
        unchangedInBox += inside;
        continue;
      }
      ++changed;
      EXPECT_TRUE(between(now.r, was.r, brown.r) && between(now.g, was.g, brown.g) &&
                  between(now.b, was.b, brown.b))
          << x << "," << y;
    }
  EXPECT_GT(changed, 100);
  // More than a third of the box must be untouched: for a box of 60 by 12 pixels, more than 240.
  EXPECT_GT(unchangedInBox, box.w * box.h / 3);
}

TEST_F(TextTest, GlyphsAreAntiAliasedAndBlendedPerChannel) {
  // White on black shows each pixel's coverage; any colour on any ground
  // must then be that mix of the two.
  const std::string text = "ミーサ：たまごを温めます。";
  Surface coverage = filled(220, 24, kBlack), mixed = filled(220, 24, {30, 200, 90});
  renderer->draw(coverage, 3, 3, text, {10, false, kWhite});
  const Rgb ink{250, 100, 10};
  renderer->draw(mixed, 3, 3, text, {10, false, ink});
  int light = 0, dark = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 220; ++x) {
      // White on black gives (255 * a + 0) / 255 = a, so one channel is the coverage itself.
      int a = coverage.rgb(x, y).r;
      // Coverage of 0 and 255 is left out of both counts, so glyphs drawn without soft edges would
      // fail the two checks at the end.
      light += a > 0 && a < 128;
      dark += a >= 128 && a < 255;
      // For a coverage of 128, red ink of 250 on a ground of 30 gives (250 * 128 + 30 * 127) /
      // 255, about 140.4. The tolerance of 1 leaves room for rounding here; the ramp test below
      // asks for the exact value.
      auto expect = [a](int over, int under) { return (over * a + under * (255 - a)) / 255.0; };
      Rgb p = mixed.rgb(x, y);
      ASSERT_NEAR(p.r, expect(ink.r, 30), 1) << x << "," << y;
      ASSERT_NEAR(p.g, expect(ink.g, 200), 1) << x << "," << y;
      ASSERT_NEAR(p.b, expect(ink.b, 90), 1) << x << "," << y;
    }
  EXPECT_GT(light, 20);
  EXPECT_GT(dark, 20);
}

// One glyph whose column x holds coverage x, for every coverage at once.
class CoverageRamp : public GlyphSource {
 public:
  CoverageRamp() {
    // The bitmap is 256 wide and stored row by row, so i % 256 is the column.
    for (int i = 0; i < 256 * 256; ++i) coverage_[i] = uint8_t(i % 256);
  }
  int ascender(int) override { return 0; }
  const GlyphView& glyph(GlyphKey) override { return view_; }

 private:
  std::array<uint8_t, 256 * 256> coverage_{};
  // The view points into this object's own array, so coverage_ has to be declared first, and a
  // copy of the ramp would still point at the source's pixels.
  GlyphView view_{0, 0, 256, 256, 256, 256, coverage_.data()};
};

TEST(GlyphBlendTest, EveryCoverageOnEveryGroundIsTheRoundedMix) {
  // Row y is a ground with channels y, 255 - y and y / 3.
  CoverageRamp ramp;
  for (Rgb ink : {kBlack, kWhite, Rgb{250, 100, 10}}) {
    Surface s(256, 256);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x)
        s.setPixel(x, y, Rgb{uint8_t(y), uint8_t(255 - y), uint8_t(y / 3)}.packed());
    // The single character is one glyph of 256 by 256 at the origin, so it covers the surface
    // exactly, and pixel (a, y) shows coverage a on ground y.
    paintLine(s, 0, 0, "A", {10, false, ink}, ramp);
    for (int y = 0; y < 256; ++y)
      for (int a = 0; a < 256; ++a) {
        // The mix is rounded, not cut off: ink 10 at coverage 90 on a ground of 0 is 900 / 255 =
        // 3.53, which gives 4. A tie cannot occur, because 255 is odd.
        auto mix = [a](int over, int under) {
          return uint8_t(std::lround((over * a + under * (255 - a)) / 255.0));
        };
        Rgb want{mix(ink.r, y), mix(ink.g, 255 - y), mix(ink.b, y / 3)};
        ASSERT_EQ(s.rgb(a, y), want) << "coverage " << a << " on row " << y;
      }
  }
}

TEST_F(TextTest, MarksThePaintedAreaOnlyOnTrackedSurfaces) {
  // The copies are made before tracking starts, so plain stays untracked while both receive the
  // same drawing.
  Surface plain = filled(300, 60, kHatch), tracked = plain, before = plain;
  tracked.trackChanges();
  renderer->draw(tracked, 40, 20, "社長！", {10, true, kWhite});
  renderer->draw(plain, 40, 20, "社長！", {10, true, kWhite});
  EXPECT_EQ(plain.changes().count(), 0);
  Rect ink = inkBox(before, tracked);
  int marked = 0;
  // The marked rectangle may be larger than the ink but must cover it, or part of the text would
  // be missed by whoever reads the marks. It also has to stay within the 15 rows of the line.
  tracked.changes().take([&](Rect r) {
    ++marked;
    EXPECT_LE(r.x, ink.x);
    EXPECT_LE(r.y, ink.y);
    EXPECT_GE(r.x + r.w, ink.x + ink.w);
    EXPECT_GE(r.y + r.h, ink.y + ink.h);
    EXPECT_GE(r.y, 20);
    EXPECT_LE(r.y + r.h, 20 + 15);
  });
  // Also proves that the callback ran, since its checks would pass unseen if nothing were marked.
  EXPECT_EQ(marked, 1);
}

TEST_F(TextTest, NothingIsPaintedOnASurfaceWithoutPixels) {
  Surface none(300, 60, Pixels::None);
  // Tracking is on, so a mark left by the draw would be counted even though there are no pixels to
  // look at.
  none.trackChanges();
  renderer->draw(none, 40, 20, "社長！", {10, true, kWhite});
  EXPECT_EQ(none.changes().count(), 0);
}

TEST_F(TextTest, TextLeavingTheSurfaceIsClipped) {
  Surface s = filled(40, 20, kWhite);
  s.trackChanges();
  // The first text crosses the left and top edges, the second the right and bottom ones. Both the
  // painting and the marks must stop at the surface.
  renderer->draw(s, -7, -5, "資金が倒産", {11, true, kBlack});
  renderer->draw(s, 30, 12, "資金が倒産", {11, true, kBlack});
  s.changes().take([&](Rect r) {
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.w, 40);
    EXPECT_LE(r.y + r.h, 20);
  });
  EXPECT_FALSE(inkBox(filled(40, 20, kWhite), s).empty());
}

TEST_F(TextTest, BrokenUtf8DrawsTheRestOfTheText) {
  // Kinds of malformed UTF-8: an invalid byte, a stray continuation byte, a sequence cut short, an
  // overlong form, a surrogate and a code point past U+10FFFF. After the one cut short, the
  // decoder must not swallow the first byte of the next character.
  const std::string bad[] = {"\xff", "\x81", "\xe3\x81", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"};
  Rect alone = drawnBox("あ", 10, 10, {10, false, kBlack});
  for (const std::string& b : bad) {
    SCOPED_TRACE(testing::PrintToString(b));
    Rect box = drawnBox("あ" + b + "い", 10, 10, {10, false, kBlack});
    EXPECT_EQ(box.x, alone.x);
    // Ink more than 10 pixels past the first glyph shows that the second one was drawn after the
    // bad bytes.
    EXPECT_GT(box.x + box.w, alone.x + alone.w + 10);
  }
}

TEST_F(TextTest, CachedAndUncachedGlyphsAreTheSameEvenAfterTheCacheFills) {
  auto uncached = TextRenderer::open(TextRenderer::Caching::Off);
  auto cached = TextRenderer::open(TextRenderer::Caching::On);
  auto drawAll = [](TextRenderer& r) {
    Surface s = filled(420, 100, kHatch);
    const std::string line = "ケンタ：今日はえさを買いに行きます！【資金】 -50 …";
    r.draw(s, 2, 2, line, {10, false, kBrown});
    r.draw(s, 2, 22, line, {10, true, kBlack});
    r.draw(s, 2, 42, line, {11, true, kWhite});
    r.draw(s, 3, 62, line, {11, false, kWhite});
    return s;
  };
  Surface reference = drawAll(*uncached);
  Surface first = drawAll(*cached);
  // More distinct glyphs than the cache keeps, so it starts over.
  Surface scratch(64, 32);
  // Runs from U+4E00 to U+6187, all within the range that UTF-8 writes in three bytes. U+4E00
  // becomes E4 B8 80, and the closing 0 ends the string.
  for (char32_t cp = 0x4E00; cp < 0x4E00 + 5000; ++cp) {
    char utf8[4] = {char(0xE0 | (cp >> 12)), char(0x80 | ((cp >> 6) & 0x3F)), char(0x80 | (cp & 0x3F)), 0};
    cached->draw(scratch, 0, 0, utf8, {11, true, kBlack});
  }
  Surface afterFilling = drawAll(*cached);
  auto same = [](const Surface& a, const Surface& b) { return inkBox(a, b).empty(); };
  // Without this, three blank drawings would count as the same.
  EXPECT_FALSE(same(reference, filled(420, 100, kHatch)));
  EXPECT_TRUE(same(reference, first));
  EXPECT_TRUE(same(reference, afterFilling));
}

// Opening with a font configuration of our own, in a fresh process, so that
// fontconfig reads it instead of what it has already loaded.
class TextFontSearchTest : public testing::Test {
 protected:
  // Distinct nonzero codes, so that a normal exit with 0 is not taken for one of these outcomes.
  static constexpr int kOpened = 10, kMissing = 11, kWrongMessage = 12;

  void SetUp() override {
    // In this style the child starts the test program afresh and runs SetUp again. Its process id
    // differs, so it works in a directory of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    dir = std::filesystem::temp_directory_path() / ("mof-fonts-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "cache");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Exits with kOpened, kMissing or kWrongMessage.
  [[noreturn]] void openWith(const std::string& fontDirs) {
    std::string config = "<fontconfig>" + fontDirs;
    if (!fontDirs.empty()) config += "<cachedir>" + (dir / "cache").string() + "</cachedir>";
    config += "</fontconfig>\n";
    // The temporary stream closes at the end of the statement, so the file is complete before
    // fontconfig reads it.
    std::ofstream(dir / "fonts.conf") << config;
    // Must be set before the renderer is opened, since fontconfig looks up the variable when it
    // loads its configuration.
    setenv("FONTCONFIG_FILE", (dir / "fonts.conf").c_str(), 1);
    int status = kOpened;
    try {
      TextRenderer::open();
    } catch (const FontMissing& e) {
      // EXPECT_EXIT matches its pattern against what the child writes to stderr.
      std::fprintf(stderr, "%s\n", e.what());
      const std::string expected =
          "mofurican: no Japanese font found — install the Debian package fonts-ipafont-gothic";
      status = e.what() == expected ? kMissing : kWrongMessage;
    }
    // std::exit leaves without running TearDown, so the child has to remove its own directory
    // here.
    std::filesystem::remove_all(dir);
    std::exit(status);
  }

  std::filesystem::path dir;
};

TEST_F(TextFontSearchTest, NoFontsAtAllIsFontMissing) {
  EXPECT_EXIT(openWith(""), testing::ExitedWithCode(kMissing), "no Japanese font found");
}

TEST_F(TextFontSearchTest, OnlyLatinFontsIsFontMissing) {
  const std::string latin = "/usr/share/fonts/truetype/dejavu";
  if (!std::filesystem::exists(latin)) GTEST_SKIP() << "no DejaVu fonts here";
  EXPECT_EXIT(openWith("<dir>" + latin + "</dir>"), testing::ExitedWithCode(kMissing),
              "fonts-ipafont-gothic");
}

TEST_F(TextFontSearchTest, AnotherJapaneseGothicIsAccepted) {
  const std::filesystem::path mono = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
  // Stops here if the font is not installed; otherwise the link below would dangle and the failure
  // would look like a fault of the search.
  ASSERT_TRUE(std::filesystem::exists(mono));
  std::filesystem::create_directories(dir / "only");
  // The link puts this one font in a directory by itself, so its neighbours cannot be found
  // instead.
  std::filesystem::create_symlink(mono, dir / "only" / "ipag.ttf");
  EXPECT_EXIT(openWith("<dir>" + (dir / "only").string() + "</dir>"), testing::ExitedWithCode(kOpened), "");
}

}  // namespace
}  // namespace mof
