// The languages: which one the desktop asks for, the compiled translations,
// and that every text exists in English in its speaker's place.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "lang/Catalog.h"
#include "lang/EmbeddedCatalogs.h"
#include "lang/JapaneseTexts.h"
#include "lang/LanguageList.h"
#include "lang/Texts.h"

namespace mof {
namespace {

// The environment of one case of the locale table.
std::map<std::string, std::string> environment;
// Answers as getenv does: a null pointer for a name that is not set, an empty string for one set
// to nothing. The table tests both. The pointer leads into the map, so it holds only until
// environment is assigned again.
const char* lookup(const char* name) {
  auto it = environment.find(name);
  return it == environment.end() ? nullptr : it->second.c_str();
}

TEST(LanguageFromLocale, FollowsTheDesktopsOrder) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string_view expected;
  };
  const std::vector<Case> cases = {
      {{}, "ja"},                                                // nothing set
      {{{"LANG", ""}, {"LC_ALL", ""}, {"LANGUAGE", ""}}, "ja"},  // set but empty
      {{{"LANG", "ja_JP.UTF-8"}}, "ja"},                         // not generated here: only the name counts
      {{{"LANG", "ja_JP.eucJP"}}, "ja"},
      {{{"LANG", "ja"}}, "ja"},
      {{{"LC_ALL", "C"}}, "ja"},
      {{{"LC_ALL", "POSIX"}}, "ja"},
      {{{"LANG", "C.UTF-8"}}, "ja"},
      {{{"LANG", "en_US.UTF-8"}}, "en"},
      {{{"LANG", "qaa_QA.UTF-8"}}, "en"},  // a language the game has not: English
      {{{"LANG", "qab@latin"}}, "en"},
      {{{"LANGUAGE", "en:ja"}, {"LANG", "ja_JP.UTF-8"}}, "en"},  // LANGUAGE's first entry first
      {{{"LANGUAGE", "ja:en"}, {"LANG", "en_GB.UTF-8"}}, "ja"},
      {{{"LANGUAGE", ":en"}, {"LANG", "ja_JP.UTF-8"}}, "en"},  // empty entries are skipped
      {{{"LANGUAGE", "::ja:en"}, {"LANG", "en_US.UTF-8"}}, "ja"},
      {{{"LANGUAGE", ":"}, {"LANG", "en_US.UTF-8"}}, "en"},  // no entry at all: the next setting
      {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, "ja"},    // LC_ALL before LANG
      {{{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, "en"},
      {{{"LC_MESSAGES", "qaa_QA.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, "en"},  // LC_MESSAGES before LANG
      {{{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "ja"},
  };
  // qaa-qtz are kept for local use: no translation has them. Every
  // language the game has is chosen by its own locale.
  std::vector<Case> all = cases;
  // The region XX is made up, so the language part alone must decide: "en" becomes en_XX.UTF-8.
  // LANG asks for Japanese in these cases, which shows that the answer came from LC_ALL.
  for (const Language& l : languages())
    if (!l.japanese())
      all.push_back({{{"LC_ALL", std::string(l.code) + "_XX.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, l.code});
  for (const Case& c : all) {
    environment = c.env;
    std::string shown;
    for (const auto& [k, v] : c.env) shown += k + "=" + v + " ";
    EXPECT_EQ(languageFromLocale(lookup).code, c.expected) << shown;
  }
}

TEST(Languages, JapaneseFirstThenEveryCatalogue) {
  ASSERT_GE(languages().size(), 2u);
  EXPECT_EQ(languages()[0], kJapanese);
  EXPECT_EQ(languageNamed("en"), kEnglish);
  EXPECT_EQ(languageNamed("ja"), kJapanese);
  // A code must match exactly: capitals, a region or a trailing blank make it unknown, and the
  // answer is empty rather than a near match.
  for (std::string_view bad : {"", "EN", "en_US", "qaa", "ja "}) EXPECT_FALSE(languageNamed(bad)) << bad;
  EXPECT_TRUE(languageCodes().starts_with("ja or en"));
  // Each embedded catalogue must be selectable by its name and also be listed in the text of
  // codes, so adding one without the other fails here.
  for (std::string_view code : embeddedCatalogNames()) {
    EXPECT_EQ(languageNamed(code), Language{code});
    EXPECT_NE(languageCodes().find(" or " + std::string(code)), std::string::npos) << code;
  }
}

TEST(Languages, EachNamesItselfWithoutBorrowing) {
  EXPECT_EQ(languageText(kJapanese, LanguageText::Name), "日本語");
  EXPECT_EQ(languageText(kEnglish, LanguageText::Play), "Play in English");
  EXPECT_EQ(languageText(kEnglish, LanguageText::PlayJapanese), "Play in Japanese");
  EXPECT_EQ(languageText(kEnglish, LanguageText::PlayInJapanese), "英語で遊ぶ");
  // Names differ from the game's texts here: an unknown language gets no name at all, while its
  // game texts fall back to English, as a later test checks.
  EXPECT_FALSE(languageText(Language{"qaa"}, LanguageText::Name));  // never the English name
  for (const Language& l : languages()) {
    EXPECT_TRUE(languageText(l, LanguageText::Name)) << l.code;
    EXPECT_TRUE(languageText(l, LanguageText::Play)) << l.code;
  }
  // {codes} joins the codes with a bar and {names} lists code and own name with commas. Only the
  // beginning and the end are fixed, so further languages may follow English without breaking the
  // test.
  const std::string help = withLanguages("[--lang {codes}] {names}.");
  EXPECT_TRUE(help.starts_with("[--lang ja|en")) << help;
  EXPECT_NE(help.find("] ja (日本語), en (English)"), std::string::npos) << help;
  EXPECT_TRUE(help.ends_with(").")) << help;
}

// Plain %d takes the next figure, while %3$d takes the third, counting from one, so a translation
// may change the order. A position past the last figure shows a question mark; position 0 is no
// position and the text stays as written. A doubled percent sign gives one, and a lone one at the
// end is kept.
TEST(WithFigures, FillsEachFigureInPlace) {
  const std::vector<int> f{150, 4, 600};
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"%d × %d ＝ %d", "150 × 4 ＝ 600"},
      {"%3$d = %1$d × %2$d", "600 = 150 × 4"},
      {"100%% %d", "100% 150"},
      {"%d %d %d %d", "150 4 600 ?"},  // a figure too many
      {"%s %x 5%", "%s %x 5%"},        // only %d is a figure
      {"%0$d %9$d", "%0$d ?"},
      {"-%d", "-150"},
  };
  for (const auto& [format, shown] : cases) EXPECT_EQ(withFigures(format, f), shown) << format;
  EXPECT_EQ(withFigures("%d", std::vector<int>{-7}), "-7");
}

TEST(Catalog, ReadsTheEnglishTranslation) {
  const Catalog en(embeddedCatalog("en"));
  // The catalogue holds the game texts and the language names together, with none missing and none
  // left over.
  EXPECT_EQ(en.size(), textEntries().size() + languageEntries().size());
  // A lookup needs both the place and the Japanese text to match; the next two checks get one of
  // them wrong in turn.
  EXPECT_EQ(en.find("company panel: funds label", "資金"), "Funds");
  EXPECT_FALSE(en.find("company panel: funds label", "えさ"));  // the context alone is not enough
  EXPECT_FALSE(en.find("no such place", "資金"));
}

TEST(Catalog, RefusesBrokenBytes) {
  const std::span<const uint8_t> mo = embeddedCatalog("en");
  std::vector<uint8_t> bytes(mo.begin(), mo.end());
  // The untouched copy must load, so that the failures below come from the damage and not from the
  // copying.
  EXPECT_NO_THROW(Catalog{std::span(bytes)});
  EXPECT_THROW(Catalog(std::span(bytes).first(20)), BadCatalog);                // cut in the header
  EXPECT_THROW(Catalog(std::span(bytes).first(bytes.size() / 2)), BadCatalog);  // cut in the strings
  std::vector<uint8_t> magic = bytes;
  magic[0] ^= 0xFF;
  EXPECT_THROW(Catalog{std::span(magic)}, BadCatalog);
  std::vector<uint8_t> count = bytes;
  // The entry count sits in bytes 8 to 11, lowest byte first, so this sets its top byte and asks
  // for more than two billion entries. The reader has to reject that before it follows any table.
  count[11] = 0x7F;  // far more entries than bytes
  EXPECT_THROW(Catalog{std::span(count)}, BadCatalog);
  // No bytes at all count as an empty catalogue, not as a broken one.
  EXPECT_EQ(Catalog(std::span<const uint8_t>()).size(), 0u);
}

TEST(Texts, JapaneseIsTheOriginalWordForWord) {
  EXPECT_EQ(messageLine(kJapanese, 0, 0, 0), "だんな、今日の仕事は");
  EXPECT_EQ(messageLine(kJapanese, 2, 1, 1), "");
  EXPECT_EQ(gameOverPrompt(kJapanese), "【GAME OVER】push any key.");
  EXPECT_EQ(closingLine(kJapanese, 4, false), "…うん！　よくやってくれたね");
  EXPECT_EQ(closingLine(kJapanese, 4, true), "…あれ？");
  EXPECT_EQ(closingLine(kJapanese, 10, true), "…２００１．１/３１");
  EXPECT_EQ(employeeName(kJapanese, 6), "社長");
  EXPECT_EQ(dayText(kJapanese, 1), "1日目");
  EXPECT_EQ(estimateText(kJapanese, EstimateText::FeedCost, {480}), "資金を 480使います");
  // The lines above spot-check the lookups; this loop ties the whole Japanese table to the
  // entries, index by index.
  for (size_t i = 0; i < textEntries().size(); ++i)
    EXPECT_EQ(textsOf(kJapanese)[i], textEntries()[i].japanese);
}

// Hiragana, katakana, kanji, the CJK marks and full-width forms.
bool hasJapanese(std::string_view utf8) {
  // Goes byte by byte without decoding. That works because the bytes after the first in a UTF-8
  // character lie between 0x80 and 0xBF and so cannot be taken for the lead bytes tested here.
  // Signs such as … or ☆ begin with 0xE2 and × with 0xC3, so they pass as not Japanese.
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto b = uint8_t(utf8[i]);
    if (b != 0xE3 && b != 0xE4 && b != 0xE5 && b != 0xE6 && b != 0xE7 && b != 0xE8 && b != 0xE9 && b != 0xEF)
      continue;
    // 0xEF also leads characters that are not full-width, the byte order mark among them. Only a
    // second byte of 0xBC or 0xBD, U+FF00 to U+FF7F, counts.
    if (b == 0xEF && i + 1 < utf8.size() && uint8_t(utf8[i + 1]) != 0xBC && uint8_t(utf8[i + 1]) != 0xBD)
      continue;
    return true;
  }
  return false;
}

TEST(Texts, EnglishHasEveryLineAndNoJapanese) {
  const std::span<const std::string_view> en = textsOf(kEnglish);
  for (size_t i = 0; i < en.size(); ++i) {
    const TextEntry& e = textEntries()[i];
    EXPECT_FALSE(en[i].empty()) << e.context;
    EXPECT_FALSE(hasJapanese(en[i])) << e.context << ": " << en[i];
  }
  // Tests the detector itself in both directions; if it always answered false, the loop above
  // would pass on any text.
  EXPECT_TRUE(hasJapanese("ＰｏｎｄｅＫ") && hasJapanese("　") && hasJapanese("【") && hasJapanese("ー"));
  EXPECT_FALSE(hasJapanese("☆☆ …2001.1/31 × ▼ Thank you for your playing!"));
  EXPECT_EQ(closingLine(kEnglish, 12, false), "Thank you for your playing!");
  EXPECT_EQ(closingLine(kEnglish, 11, true), "PondeK");
  EXPECT_EQ(closingLine(kEnglish, 10, false), "…2001.1/31");
}

// A line is empty in a translation exactly when it is empty in Japanese, so a translation can
// neither drop a spoken line nor fill a silent one.
TEST(Texts, EmptyLinesStayEmptyInEveryLanguage) {
  for (const Language& l : languages())
    for (int s = 0; s < japanese::kSituations; ++s)
      for (int e = 0; e < japanese::kSpeakers; ++e)
        for (int line = 0; line < 2; ++line)
          EXPECT_EQ(messageLine(l, s, e, line).empty(),
                    std::string_view(japanese::kMessages[s][e][line]).empty())
              << l.code << " " << s << " " << e << " " << line;
}

TEST(Texts, ALanguageWithoutItsOwnTextsShowsTheEnglish) {
  const Language klingon{"tlh"};
  // Stops the test when the sizes differ, because the loop below indexes both tables with one
  // counter.
  ASSERT_EQ(textsOf(klingon).size(), textsOf(kEnglish).size());
  for (size_t i = 0; i < textsOf(kEnglish).size(); ++i) EXPECT_EQ(textsOf(klingon)[i], textsOf(kEnglish)[i]);
}

TEST(Texts, ContextsAreUniqueAndNoteTheBox) {
  std::map<std::string, int> seen;
  for (const TextEntry& e : textEntries()) {
    EXPECT_EQ(++seen[e.context], 1) << e.context;
    EXPECT_FALSE(e.japanese.empty()) << e.context;
    // A box whose right edge lies left of its x has no area and needs no note. Otherwise the
    // translator's comment must state the width in pixels.
    if (e.box.right >= e.box.x) {
      EXPECT_NE(e.comment.find(std::to_string(e.box.width()) + " px"), std::string::npos) << e.context;
    }
  }
}

}  // namespace
}  // namespace mof
