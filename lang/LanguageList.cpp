/*
 * Fills the placeholders of a help text from the list of languages, so the text needs no change
 * when a catalog is added.
 */
#include "lang/LanguageList.h"

#include "lang/Texts.h"

namespace mof {

namespace {

std::string joined(std::string_view separator, bool named) {
  std::string out;
  for (const Language& l : languages()) {
    if (!out.empty()) out += separator;
    out += l.code;
    if (named) out += " (" + std::string(languageText(l, LanguageText::Name).value_or(l.code)) + ")";
  }
  return out;
}

}  // namespace

void replaceAll(std::string& text, std::string_view placeholder, const std::string& with) {
  // The search goes on behind the inserted text, so a placeholder inside `with` is left as it is.
  for (size_t at = text.find(placeholder); at != text.npos; at = text.find(placeholder, at + with.size()))
    text.replace(at, placeholder.size(), with);
}

std::string withLanguages(std::string_view text) {
  std::string out(text);
  replaceAll(out, "{codes}", joined("|", false));
  replaceAll(out, "{names}", joined(", ", true));
  return out;
}

}  // namespace mof
