#pragma once
// Every text the player reads, asked for by what it is, in a language: its
// translation, else the English one, else the Japanese original.
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Layout.h"
#include "lang/Language.h"

namespace mof {

// The lines of the estimate box; those with %d take figures.
enum class EstimateText {
  FeedAmount,  // feed bought
  FeedCost,    // funds spent on it
  EggCount,    // eggs bought
  EggCost,     // price x eggs = total
  Train,
  Sell,
  Rest,
  RestEffect,
  Incubate,
  WritePlan,
  FeedingDuty,
  BuyHoroi,
  HoroiEffect,
};

// WatchSpeed, WatchPaused and WatchEnd follow the window's title while a
// record is watched.
enum class Label { Funds, Feed, Score, Day, WindowTitle, WatchSpeed, WatchPaused, WatchEnd };

// Line 0 or 1 of employee `speaker` (0-5) for a message situation (0-14);
// "" for an empty line.
std::string_view messageLine(Language l, int situation, int speaker, int line);
// Line 1 of every bankrupt line.
std::string_view gameOverPrompt(Language l);
// The president's closing line for ending step `step` (0-14).
std::string_view closingLine(Language l, int step, bool highScore);
// The marker under the president's closing lines.
std::string_view closingMarker(Language l);
// Employees 0-5, 6 the president.
std::string_view employeeName(Language l, int index);
std::string_view label(Language l, Label which);
// The day line of the company panel.
std::string dayText(Language l, int day);
std::string estimateText(Language l, EstimateText which, std::initializer_list<int> figures = {});
// The stamina line below the message window: name, stamina, its maximum.
constexpr const char* kStaminaFormat = "%s :  %d / %d";

// Replaces each %d (or %N$d, the N-th figure) by the next figure in decimal
// and %% by %; anything else stays as written, a figure that is missing
// becomes "?".
std::string withFigures(std::string_view format, std::span<const int> figures);

// One text as the translators see it.
struct TextEntry {
  std::string context;  // where it appears and who speaks (msgctxt)
  std::string comment;  // the box and the speaker, for the translator
  std::string_view japanese;
  TextBox box;
  // The text as the screen shows it at its widest (with the largest figures
  // the rules allow, the stamina line around a name).
  std::function<std::string(std::string_view)> widest;
};

// Every text, in the template's order.
std::span<const TextEntry> textEntries();
// Every text of a language, in the same order.
std::span<const std::string_view> textsOf(Language l);

// What a language says of itself, for the menus and switches around the
// game (never drawn in it).
enum class LanguageText {
  Name,            // its own name, in itself: "English"
  Play,            // the menu's action that plays in it, in itself: "Play in English"
  PlayJapanese,    // the action that plays in Japanese, in it: "Play in Japanese"
  PlayInJapanese,  // the action that plays in it, in Japanese: "英語で遊ぶ"
};
// Those texts, in the template's order after textEntries().
std::span<const TextEntry> languageEntries();
// From the language's own translation only (Japanese: the original); nothing
// where it has none, since another language's words would name the wrong one.
std::optional<std::string_view> languageText(Language l, LanguageText which);

}  // namespace mof
