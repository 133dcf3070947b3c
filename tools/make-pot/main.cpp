// mofurican-make-pot: writes the translators' template (po/mofurican.pot)
// from the game's Japanese texts, each with its context and a note on its
// box and speaker.
#include <iostream>
#include <string>
#include <string_view>

#include "lang/Texts.h"

namespace {

std::string quoted(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

void write(const mof::TextEntry& e) {
  std::cout << "\n#. " << e.comment << '\n';
  if (e.japanese.find("%d") != std::string_view::npos) std::cout << "#, c-format\n";
  std::cout << "msgctxt " << quoted(e.context) << "\nmsgid " << quoted(e.japanese) << "\nmsgstr \"\"\n";
}

}  // namespace

int main() {
  std::cout << "# The texts of 株式会社モフリカン！, from the Japanese original.\n"
               "# Made by mofurican-make-pot; do not edit. A translation is po/CODE.po\n"
               "# made from this file (msginit), plus a line in po/LINGUAS.\n"
               "msgid \"\"\n"
               "msgstr \"\"\n"
               "\"Project-Id-Version: mofurican 1.0.0\\n\"\n"
               "\"PO-Revision-Date: 2026-12-24 00:00+0000\\n\"\n"
               "\"Last-Translator: none\\n\"\n"
               "\"Language-Team: none\\n\"\n"
               "\"Language: ja\\n\"\n"
               "\"MIME-Version: 1.0\\n\"\n"
               "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
               "\"Content-Transfer-Encoding: 8bit\\n\"\n";
  for (const auto& list : {mof::textEntries(), mof::languageEntries()})
    for (const mof::TextEntry& e : list) write(e);
}
