/*
 * Gathers the texts of the game into one ordered list and answers requests by position in it. The
 * list is built on first use from the Japanese originals, while an index records where each kind
 * of text landed. For a language asked for, the list is resolved once into a row of strings in the
 * same order, and the accessors index into that row. What a language says of itself is kept in a
 * separate list and looked up without a fallback to another language.
 */
#include "lang/Texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <vector>

#include "lang/Catalog.h"
#include "lang/EmbeddedCatalogs.h"
#include "lang/JapaneseTexts.h"

namespace mof {

namespace {

using namespace japanese;

constexpr int kPresidentIndex = 6;
constexpr int kLargestDay = 46;

constexpr std::array<const char*, kSituations> kSituationNames{
    "greeting",
    "first arrival of the day",
    "buy feed",
    "buy eggs",
    "train",
    "sell",
    "rest",
    "incubate",
    "write the plan",
    "feeding duty",
    "buy horoi",
    "salary",
    "bonus and payday",
    "exhausted",
    "bankrupt",
};
// Too few names would leave null pointers at the end of the array, so a look at the last one is
// enough to catch a missing name.
static_assert(kSituationNames.back() != nullptr, "kSituationNames: a name for every situation");

constexpr std::array<const char*, 7> kSpeakerNames{"Pau",  "Kushuri", "Shopin",   "Misa",
                                                   "Mari", "Kenta",   "President"};

constexpr std::array<const char*, 7> kSpeakerCharacters{
    "Pau: a bald, bearded old hand at the farm; calls the president \"boss\" (だんな) and talks rough.",
    "Kushuri: a young man, always sleepy and grumbling, who would rather go home.",
    "Shopin: cheerful and bouncy; calls the president \"Captain\" (キャプテーン).",
    "Misa: polite and proper; calls the president \"President\" (社長).",
    "Mari: gentle and easy-going, a little unsure of herself.",
    "Kenta: an excitable kid who shouts everything.",
    "The president: jolly, just back from his holiday; says \"I\" as a boyish ボク.",
};

std::string boxNote(const char* where, const TextBox& b) {
  return std::string(where) + ": at most " + std::to_string(b.width()) + " px at " +
         std::to_string(b.points) + " pt " + (b.bold ? "bold" : "regular") + ".";
}

std::string asIs(std::string_view text) { return std::string(text); }

// The stamina line of an employee with the widest figures.
std::string staminaText(std::string_view name) {
  std::array<char, 128> line{};
  const int n = std::snprintf(line.data(), line.size(), kStaminaFormat, std::string(name).c_str(), 500, 500);
  return std::string(line.data(), size_t(std::max(n, 0)));
}

// Indexes of the entries, by what they are.
struct Index {
  // -1 marks a line that is empty in Japanese and so has no entry; the other fields hold positions
  // in Entries::list.
  std::array<std::array<std::array<int, 2>, kSpeakers>, kSituations> message{};
  int prompt = 0, marker = 0;
  std::array<int, 7> name{};
  std::array<int, 15> closing{};
  std::array<int, 6> highScore{};
  std::array<int, 13> estimate{};
  std::array<int, 8> label{};
};

class Entries {
 public:
  // The order of these calls is the order of the list, and so of the template and of each
  // language's resolved texts.
  Entries() {
    addMessages();
    addEnding();
    addNames();
    addEstimates();
    addLabels();
  }
  std::vector<TextEntry> list;
  Index at;

 private:
  int add(std::string context, std::string comment, std::string_view ja, TextBox box,
          std::function<std::string(std::string_view)> widest = asIs) {
    // `ja` is kept as a view, so it must point to text that lives as long as the list. The
    // position returned is what the index stores.
    list.push_back({std::move(context), std::move(comment), ja, box, std::move(widest)});
    return int(list.size()) - 1;
  }

  void addMessages() {
    for (int s = 0; s < kSituations; ++s)
      for (int e = 0; e < kSpeakers; ++e)
        for (int l = 0; l < 2; ++l) {
          const std::string_view ja = kMessages[s][e][l];
          // An empty line gets no entry, so there is nothing to translate, and text() gives it
          // back as an empty view.
          at.message[s][e][l] =
              ja.empty() ? -1
                         : add(std::string("message: ") + kSituationNames[s] + ", " + kSpeakerNames[e] +
                                   (l ? ", lower line" : ", upper line"),
                               boxNote("Message window", kMessageText) + " " + kSpeakerCharacters[e], ja,
                               kMessageText);
        }
    at.prompt =
        add("message: bankrupt, everyone, lower line",
            boxNote("Message window", kMessageText) + " The game-over prompt under every bankrupt line.",
            kGameOverPrompt, kMessageText);
  }

  void addEnding() {
    const std::string note =
        boxNote("Message window", kMessageText) + " " + kSpeakerCharacters[kPresidentIndex];
    for (size_t s = 0; s < kClosing.size(); ++s) {
      const bool verdict = s >= 4 && s <= 9;
      at.closing[s] =
          add("ending: line " + std::to_string(s) + (verdict ? ", score below 30000" : "") + ", President",
              note + (verdict ? " Praises the staff and goes back to work himself." : ""), kClosing[s],
              kMessageText);
    }
    for (size_t i = 0; i < kHighScore.size(); ++i)
      at.highScore[i] =
          add("ending: line " + std::to_string(i + 4) + ", score 30000 or more, President",
              note + " Amazed at the score: no place left for a boss, so he takes another holiday.",
              kHighScore[i], kMessageText);
    at.marker = add("ending: marker under lines 0-12",
                    boxNote("Message window", kMessageText) +
                        " Spaces, then a triangle: press Down to go on. Keep the triangle where it is.",
                    kMarker, kMessageText);
  }

  void addNames() {
    for (int e = 0; e < 7; ++e)
      at.name[e] = add(
          std::string("name: ") + kSpeakerNames[e],
          boxNote("Stamina line", kStaminaText) + " Shown as \"NAME :  185 / 200\". " + kSpeakerCharacters[e],
          kNames[e], kStaminaText, staminaText);
  }

  void addEstimates() {
    // This table, kFigures and kLargest run in parallel with kEstimates, in the order of
    // EstimateText, whose values serve as the index.
    static constexpr std::array<const char*, 13> kWhat{
        "buy feed, line 1",
        "buy feed, line 2",
        "buy eggs, line 1",
        "buy eggs, line 2",
        "train",
        "sell",
        "rest, line 1",
        "rest, line 2",
        "incubate",
        "write the plan",
        "feeding duty",
        "buy horoi, line 1",
        "buy horoi, line 2",
    };
    static constexpr std::array<const char*, 13> kFigures{
        " %d: the feed bought, up to 8000.",
        " %d: the funds it costs, up to 4800.",
        " %d: the eggs bought, up to 40.",
        " The price of one egg (up to 200) × eggs (up to 40) = the total (up to 8000).",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
    };
    // Rows left out are filled with zeros, which go unused in a text without figures. The fourth
    // row holds a price, a count and their product: 200 × 40 = 8000.
    static constexpr std::array<std::array<int, 3>, 13> kLargest{{{8000}, {4800}, {40}, {200, 40, 8000}}};
    for (size_t i = 0; i < kEstimates.size(); ++i) {
      const auto largest = kLargest[i];
      at.estimate[i] =
          add(std::string("estimate: ") + kWhat[i],
              boxNote("Estimate box", kEstimateText) + " What the card's job will do." + kFigures[i],
              kEstimates[i], kEstimateText,
              [largest](std::string_view format) { return withFigures(format, largest); });
    }
  }

  void addLabels() {
    // The numbers in this method must match the values of Label, which label() casts straight to
    // an index.
    at.label[0] = add("company panel: funds label", boxNote("Label", kLabelText), kLabels[0], kLabelText);
    at.label[1] = add("company panel: feed label", boxNote("Label", kLabelText), kLabels[1], kLabelText);
    at.label[2] = add("company panel: score label", boxNote("Label", kLabelText), kLabels[2], kLabelText);
    at.label[3] = add("company panel: day", boxNote("Day line", kFiguresText) + " %d: the day, 1 to 46.",
                      kLabels[3], kFiguresText,
                      [](std::string_view format) { return withFigures(format, std::array{kLargestDay}); });
    at.label[4] = add("window title", "The title of the window: the company's name.", kLabels[4], kNoBox);
    at.label[5] = add("window title: watching",
                      "After the window's title while a record is watched. %d: the speed, 1, 2, 4 or 8. The "
                      "keys 1 2 4 8, Space and T stay as they are.",
                      kLabels[5], kNoBox);
    at.label[6] = add("window title: watch paused",
                      "After the window's title while a watched record is paused. The keys Space and T stay "
                      "as they are.",
                      kLabels[6], kNoBox);
    at.label[7] = add("window title: end of the record",
                      "After the window's title once a watched record has no more to show. The keys T and "
                      "Esc stay as they are.",
                      kLabels[7], kNoBox);
  }
};

const Entries& entries() {
  static const Entries all;
  return all;
}

const Catalog& catalogOf(std::string_view code) {
  // The map keeps each code as a view, so the characters of a language's code must outlive it. Its
  // nodes do not move when others are added, so references handed out stay good.
  static std::map<std::string_view, Catalog> catalogs;
  auto it = catalogs.find(code);
  if (it == catalogs.end()) it = catalogs.emplace(code, Catalog(embeddedCatalog(code))).first;
  return it->second;
}

// A negative index, as recorded for an empty message line, gives an empty view instead of reaching
// into the row.
std::string_view text(Language l, int index) { return index < 0 ? std::string_view() : textsOf(l)[index]; }

std::vector<TextEntry> makeLanguageEntries() {
  const auto entry = [](const char* context, const char* comment, std::string_view ja) {
    return TextEntry{context, comment, ja, kNoBox, asIs};
  };
  // The order follows LanguageText, whose values index this list. Three of the originals are the
  // same Japanese words, so only the context tells them apart.
  return {
      entry("language: its own name", "The name of this language, written in it (English, Français).",
            "日本語"),
      entry("language: the menu's action that plays in it",
            "The desktop menu's action that starts the game in this language, written in it.",
            "日本語で遊ぶ"),
      entry("language: the menu's action that plays in Japanese",
            "The desktop menu's action that starts the game in Japanese, written in this language.",
            "日本語で遊ぶ"),
      entry("language: the Japanese menu's action that plays in it",
            "In Japanese, for a Japanese desktop: the action that starts the game in this language "
            "(this language's Japanese name, then で遊ぶ).",
            "日本語で遊ぶ"),
  };
}

}  // namespace

std::span<const TextEntry> textEntries() { return entries().list; }

// Resolves a language on its first request and returns the stored row afterwards. Position i holds
// the text for entry i of textEntries(), so one index serves whichever language is asked for.
// Adding another language does not move the rows already stored, so earlier spans stay valid.
std::span<const std::string_view> textsOf(Language l) {
  static std::map<std::string_view, std::vector<std::string_view>> resolved;
  auto it = resolved.find(l.code);
  if (it != resolved.end()) return it->second;
  std::vector<std::string_view> texts;
  for (const TextEntry& e : textEntries()) {
    std::optional<std::string_view> t;
    // For Japanese both lookups are skipped and the original is taken. For another language, a
    // text missing in its catalog is looked up in the English one, and only a miss there too
    // leaves the Japanese.
    if (!l.japanese()) t = catalogOf(l.code).find(e.context, e.japanese);
    if (!t && !l.japanese()) t = catalogOf(kEnglish.code).find(e.context, e.japanese);
    texts.push_back(t.value_or(e.japanese));
  }
  return resolved.emplace(l.code, std::move(texts)).first->second;
}

std::span<const TextEntry> languageEntries() {
  static const std::vector<TextEntry> all = makeLanguageEntries();
  return all;
}

std::optional<std::string_view> languageText(Language l, LanguageText which) {
  const TextEntry& e = languageEntries()[size_t(which)];
  if (l.japanese()) return e.japanese;
  // A miss is passed on as nothing; the list of languages then shows the code in place of the
  // name.
  return catalogOf(l.code).find(e.context, e.japanese);
}

// The three numbers index fixed arrays without a check, so they must lie in the ranges given in
// the header.
std::string_view messageLine(Language l, int situation, int speaker, int line) {
  return text(l, entries().at.message[situation][speaker][line]);
}

std::string_view gameOverPrompt(Language l) { return text(l, entries().at.prompt); }

std::string_view closingLine(Language l, int step, bool highScore) {
  const Index& at = entries().at;
  // Only these steps have a second version. With a high score, step 7 takes highScore[3], while
  // step 10 still takes closing[10].
  const bool verdict = step >= 4 && step <= 9;
  return text(l, highScore && verdict ? at.highScore[step - 4] : at.closing[step]);
}

std::string_view closingMarker(Language l) { return text(l, entries().at.marker); }

std::string_view employeeName(Language l, int index) { return text(l, entries().at.name[index]); }

std::string_view label(Language l, Label which) { return text(l, entries().at.label[int(which)]); }

std::string dayText(Language l, int day) { return withFigures(label(l, Label::Day), std::array{day}); }

std::string estimateText(Language l, EstimateText which, std::initializer_list<int> figures) {
  return withFigures(text(l, entries().at.estimate[int(which)]), std::span(figures.begin(), figures.size()));
}

// Walks the format once, copying what is not a place for a figure. With the figures 7 and 9, "%d
// %d" gives "7 9" and "%2$d %1$d" gives "9 7".
std::string withFigures(std::string_view format, std::span<const int> figures) {
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%' || i + 1 >= format.size()) {
      out += format[i];
      continue;
    }
    if (format[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    size_t n = 0, end = i + 1;
    auto [p, ec] = std::from_chars(format.data() + end, format.data() + format.size(), n);
    // A number counts as a position only from 1 up and with a $ right behind it. "%5d" and "%0$d"
    // fail this, so their % is written out and the rest follows as plain text.
    const bool positional = ec == std::errc() && p < format.data() + format.size() && *p == '$' && n >= 1;
    if (positional) end = size_t(p - format.data()) + 1;
    if (end >= format.size() || format[end] != 'd') {
      out += format[i];
      continue;
    }
    // Positions count from 1 and leave `next` alone, so "%2$d %d" takes the second figure and then
    // the first.
    const size_t which = positional ? n - 1 : next++;
    out += which < figures.size() ? std::to_string(figures[which]) : "?";
    i = end;
  }
  return out;
}

}  // namespace mof
