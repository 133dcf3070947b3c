#pragma once
// The game's own texts, in Japanese: the original every translation is
// made from.
#include <array>

namespace mof::japanese {

constexpr int kSpeakers = 6, kSituations = 15;

// Situation x employee 0-5 x line 0-1; "" is an empty line.
using MessageTable = std::array<std::array<std::array<const char*, 2>, kSpeakers>, kSituations>;
extern const MessageTable kMessages;
// The second line of every employee's bankrupt line.
extern const char* const kGameOverPrompt;

// Employees 0-5, then the president.
using NameList = std::array<const char*, 7>;
extern const NameList kNames;

// The president's closing lines, 0-14, with a score below 30000; lines 4-9
// with 30000 or more; the marker under lines 0-12.
using ClosingLines = std::array<const char*, 15>;
using VerdictLines = std::array<const char*, 6>;
extern const ClosingLines kClosing;
extern const VerdictLines kHighScore;
extern const char* const kMarker;

// The estimate box's lines, in the order of mof::EstimateText; %d stands for
// a figure.
using EstimateTexts = std::array<const char*, 13>;
extern const EstimateTexts kEstimates;

// The company panel's labels, its day line, the window's title and what
// follows it while a record is watched, in the order of mof::Label.
using LabelTexts = std::array<const char*, 8>;
extern const LabelTexts kLabels;

}  // namespace mof::japanese
