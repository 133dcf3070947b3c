/*
 * Loads record text from a file or a link and has it parsed, with the source's name put in front
 * of a parse error. Both ways in meet in readNamed(), while failures to read the file or unpack
 * the link are thrown before it and name their source themselves.
 */
#include "record/RecordFiles.h"

#include <fstream>
#include <sstream>

#include "platform/Printable.h"
#include "record/RecordLink.h"

namespace mof {

namespace {

Record readNamed(const std::string& text, std::string_view gameVersion, const std::string& name) {
  try {
    return readRecord(text, gameVersion);
  } catch (const BadRecord& e) {
    throw BadRecord(name + ": " + e.what());
  }
}

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) throw BadRecord(printable(path) + ": cannot be read");
  return text.str();
}

}  // namespace

Record loadRecord(const std::string& path, std::string_view gameVersion) {
  return readNamed(fileText(path), gameVersion, printable(path));
}

std::string linkOfRecordFile(const std::string& path, std::string_view gameVersion) {
  const std::string text = fileText(path);
  // Parsed just for its checks: a bad record throws here, and the link is then made from the
  // file's unchanged bytes.
  readNamed(text, gameVersion, printable(path));
  return linkFragment(text);
}

Record openRecord(const std::string& fileOrLink, std::string_view gameVersion) {
  if (!looksLikeLink(fileOrLink)) return loadRecord(fileOrLink, gameVersion);
  return readNamed(recordTextOfLink(fileOrLink), gameVersion, recordSourceName(fileOrLink));
}

std::string recordSourceName(const std::string& fileOrLink) {
  return looksLikeLink(fileOrLink) ? "the game's link" : printable(fileOrLink);
}

}  // namespace mof
