// mofurican-languages TEMPLATE OUTPUT: writes a file about the game (the
// menu entry, the manual, the software-centre entry, the page's language
// list) from a template, with the languages built into the program:
//   {codes} ja|en        {names} ja (日本語), en (English)
//   {desktop-actions}    the menu entry's actions, one per language: play-ja;play-en;
//   {desktop-sections}   their sections, the action's name in each language that has it
//   {appstream-languages}  one <lang> line each
//   {page-languages}     a JavaScript list of [code, own name]
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "lang/LanguageList.h"
#include "lang/Texts.h"

namespace {

using mof::Language;
using mof::LanguageText;

std::string own(Language l, LanguageText which) {
  return std::string(mof::languageText(l, which).value_or(l.code));
}

// The action's name in `in`, if that language has words for it.
std::optional<std::string_view> actionName(Language playing, Language in) {
  if (playing == in) return mof::languageText(in, LanguageText::Play);
  if (in.japanese()) return mof::languageText(playing, LanguageText::PlayInJapanese);
  if (playing.japanese()) return mof::languageText(in, LanguageText::PlayJapanese);
  return std::nullopt;
}

std::string desktopActions() {
  std::string out;
  for (const Language& l : mof::languages()) out += "play-" + std::string(l.code) + ";";
  return out;
}

// Name= is the English one where English has it, else the language's own.
std::string desktopSections() {
  std::ostringstream out;
  for (const Language& l : mof::languages()) {
    const std::string fallback = own(l, LanguageText::Play);
    const std::string name(actionName(l, mof::kEnglish).value_or(fallback));
    out << "\n[Desktop Action play-" << l.code << "]\nName=" << name << '\n';
    for (const Language& in : mof::languages())
      if (auto n = actionName(l, in); n && *n != name) out << "Name[" << in.code << "]=" << *n << '\n';
    out << "Exec=mofurican --lang " << l.code << '\n';
  }
  return out.str();
}

std::string appstreamLanguages() {
  std::string out;
  for (const Language& l : mof::languages()) out += "    <lang>" + std::string(l.code) + "</lang>\n";
  return out;
}

std::string jsString(std::string_view s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'' || c == '\\') out += '\\';
    out += c;
  }
  return out + "'";
}

std::string pageLanguages() {
  std::string out = "[";
  for (const Language& l : mof::languages())
    out +=
        (out.size() > 1 ? ", [" : "[") + jsString(l.code) + ", " + jsString(own(l, LanguageText::Name)) + "]";
  return out + "]";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: mofurican-languages TEMPLATE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  if (!in) {
    std::cerr << "mofurican-languages: cannot read " << argv[1] << '\n';
    return 1;
  }
  std::string text = read.str();
  mof::replaceAll(text, "{desktop-actions}", desktopActions());
  mof::replaceAll(text, "{desktop-sections}", desktopSections());
  mof::replaceAll(text, "{appstream-languages}", appstreamLanguages());
  mof::replaceAll(text, "{page-languages}", pageLanguages());
  text = mof::withLanguages(text);
  std::ofstream out(argv[2], std::ios::binary);
  out << text;
  out.close();
  if (!out) {
    std::cerr << "mofurican-languages: cannot write " << argv[2] << '\n';
    return 1;
  }
}
