/*
 * Turns locale settings or a typed code into one of the languages built into the program. The list
 * is Japanese plus one language for each embedded catalog, built once. Lookup by code, the listing
 * for messages and the choice from the locale all go through it, so a new catalog reaches them
 * together.
 */
#include "lang/Language.h"

#include <vector>

#include "lang/EmbeddedCatalogs.h"

namespace mof {

namespace {

// "ja_JP.UTF-8@x" -> "ja".
std::string_view languagePart(std::string_view locale) {
  return locale.substr(0, locale.find_first_of("_.@"));
}

// The first setting that names a locale, in the order the desktop uses.
std::string_view wantedLocale(LocaleLookup lookup) {
  // Only the first entry with text counts: "fr:ja" without a French catalog ends in English, not
  // in Japanese.
  if (const char* list = lookup("LANGUAGE")) {
    for (std::string_view rest(list); !rest.empty();) {
      const size_t colon = rest.find(':');
      const std::string_view entry = rest.substr(0, colon);
      if (!entry.empty()) return entry;
      rest = colon == rest.npos ? std::string_view() : rest.substr(colon + 1);
    }
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = lookup(name); value && *value) return value;
  return {};
}

}  // namespace

std::span<const Language> languages() {
  static const std::vector<Language> all = [] {
    std::vector<Language> list{kJapanese};
    for (std::string_view code : embeddedCatalogNames()) list.push_back({code});
    return list;
  }();
  return all;
}

std::optional<Language> languageNamed(std::string_view code) {
  for (const Language& l : languages())
    if (l.code == code) return l;
  return std::nullopt;
}

std::string languageCodes() {
  std::string codes;
  for (const Language& l : languages()) codes += (codes.empty() ? "" : " or ") + std::string(l.code);
  return codes;
}

Language languageFromLocale(LocaleLookup lookup) {
  const std::string_view locale = wantedLocale(lookup);
  // These settings are sorted out before the lookup, which would turn them into English.
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return kJapanese;
  return languageNamed(languagePart(locale)).value_or(kEnglish);
}

}  // namespace mof
