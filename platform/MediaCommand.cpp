#include "platform/MediaCommand.h"

#include <tuple>
#include <utility>
#include <vector>

namespace mof {
namespace {

struct Word {
  std::string text;
  bool quoted = false;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A word in double quotes starting at text[at], "" inside standing for one
// quote: the word and where it ends, or nothing when no quote closes it.
std::optional<std::pair<std::string, size_t>> quotedWord(std::string_view text, size_t at) {
  std::string word;
  for (size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] != '"') {
      word += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '"') {
      word += '"';
      ++i;
    } else {
      return std::pair{std::move(word), i + 1};
    }
  }
  return std::nullopt;
}

// Splits at blanks; a word in double quotes is taken whole. An unclosed
// quote, or a quote glued to other characters, refuses the line.
std::optional<std::vector<Word>> splitWords(std::string_view text) {
  std::vector<Word> words;
  size_t i = 0;
  while (i < text.size()) {
    if (isBlank(text[i])) {
      ++i;
      continue;
    }
    Word w;
    if (text[i] == '"') {
      auto quoted = quotedWord(text, i);
      if (!quoted) return std::nullopt;
      std::tie(w.text, i) = std::move(*quoted);
      w.quoted = true;
      if (i < text.size() && !isBlank(text[i])) return std::nullopt;
    } else {
      size_t end = i;
      while (end < text.size() && !isBlank(text[end])) {
        if (text[end] == '"') return std::nullopt;
        ++end;
      }
      w.text = std::string(text.substr(i, end - i));
      i = end;
    }
    words.push_back(std::move(w));
  }
  return words;
}

bool isKeyword(const Word& w, std::string_view keyword) { return !w.quoted && w.text == keyword; }

bool isName(const Word& w) { return !w.quoted && !w.text.empty(); }

std::optional<MediaCommand> readWords(const std::vector<Word>& w) {
  using Verb = MediaCommand::Verb;
  if (w.size() == 4 && isKeyword(w[0], "open") && !w[1].text.empty() && isKeyword(w[2], "alias") &&
      isName(w[3]))
    return MediaCommand{Verb::Open, w[3].text, w[1].text};
  if (w.size() == 4 && isKeyword(w[0], "seek") && isName(w[1]) && isKeyword(w[2], "to") &&
      isKeyword(w[3], "start"))
    return MediaCommand{Verb::SeekToStart, w[1].text, {}};
  if (w.size() == 3 && isKeyword(w[0], "status") && isName(w[1]) && isKeyword(w[2], "mode"))
    return MediaCommand{Verb::StatusMode, w[1].text, {}};
  if (w.size() != 2 || !isName(w[1])) return std::nullopt;
  if (isKeyword(w[0], "play")) return MediaCommand{Verb::Play, w[1].text, {}};
  if (isKeyword(w[0], "stop")) return MediaCommand{Verb::Stop, w[1].text, {}};
  if (isKeyword(w[0], "close")) return MediaCommand{Verb::Close, w[1].text, {}};
  return std::nullopt;
}

}  // namespace

std::optional<MediaCommand> parseMediaCommand(std::string_view text) {
  auto words = splitWords(text);
  if (!words) return std::nullopt;
  return readWords(*words);
}

}  // namespace mof
