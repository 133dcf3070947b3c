#pragma once
// The languages of the game: Japanese, the original, and those translated
// from it (one PO file each, compiled into the program).
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mof {

// A language by its code ("ja", "en", ...). Japanese unless chosen.
struct Language {
  std::string_view code = "ja";
  bool japanese() const { return code == "ja"; }
  bool operator==(const Language&) const = default;
};

constexpr Language kJapanese{"ja"};
constexpr Language kEnglish{"en"};

// Every language the game has, Japanese first.
std::span<const Language> languages();

// The language of a code given on the command line; nothing if unknown.
std::optional<Language> languageNamed(std::string_view code);
// The codes there are, for a message: "ja or en".
std::string languageCodes();

// getenv-like lookup, so that tests need not change the real environment.
using LocaleLookup = const char* (*)(const char*);

// The language the desktop asks for: the first entry of LANGUAGE that is
// not empty, else
// LC_ALL, LC_MESSAGES, LANG. Japanese, C, POSIX or nothing set give
// Japanese; a language the game has gives that one; any other, English.
// Only the names are read: whether the locale exists does not matter.
Language languageFromLocale(LocaleLookup lookup);

}  // namespace mof
