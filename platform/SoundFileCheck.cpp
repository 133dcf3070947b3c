/*
 * Reads files under a size limit and checks the structure of MIDI data and soundfont headers.
 * readWholeFile asks isOrdinaryFileOfAtMost before it opens anything, and firstSoundFont reads
 * just the 12 bytes that looksLikeSoundFont needs. The MIDI check works on bytes already in memory
 * and walks from chunk to chunk.
 */
#include "platform/SoundFileCheck.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace mof {
namespace {

uint32_t bigEndian32(std::string_view b, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
  return v;
}

uint16_t bigEndian16(std::string_view b, size_t at) {
  return static_cast<uint16_t>((static_cast<uint8_t>(b[at]) << 8) | static_cast<uint8_t>(b[at + 1]));
}

}  // namespace

bool isOrdinaryFileOfAtMost(const std::string& path, uintmax_t limit) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  uintmax_t size = std::filesystem::file_size(path, ec);
  return !ec && size <= limit;
}

std::optional<std::string> readWholeFile(const std::string& path, size_t limit) {
  if (!isOrdinaryFileOfAtMost(path, limit)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  char buf[4096];
  // The last block is usually short: read fails on it, but gcount still tells how many bytes
  // arrived.
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    bytes.append(buf, static_cast<size_t>(in.gcount()));
    // Checked again while reading, since the file may have grown after its size was taken.
    if (bytes.size() > limit) return std::nullopt;
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool looksLikeMidi(std::string_view b) {
  if (b.size() < 14 || b.substr(0, 4) != "MThd") return false;
  uint32_t headerLength = bigEndian32(b, 4);
  // The 14-byte minimum above keeps size() - 8 from wrapping around.
  if (headerLength < 6 || headerLength > b.size() - 8) return false;
  unsigned tracks = bigEndian16(b, 10);
  if (tracks == 0) return false;
  // A header length of 6 puts the first track at byte 14.
  size_t at = 8 + headerLength;
  for (unsigned t = 0; t < tracks; ++t) {
    if (b.size() - at < 8 || b.substr(at, 4) != "MTrk") return false;
    uint32_t length = bigEndian32(b, at + 4);
    // Compared with what is left after the 8-byte chunk head, so at stays within b and the
    // subtractions cannot wrap, even for a huge length.
    if (length > b.size() - at - 8) return false;
    at += 8 + length;
  }
  return true;
}

bool looksLikeSoundFont(std::string_view head) {
  return head.size() >= 12 && head.substr(0, 4) == "RIFF" && head.substr(8, 4) == "sfbk";
}

std::optional<std::string> firstSoundFont(const std::vector<std::string>& candidates) {
  for (const auto& path : candidates) {
    std::ifstream in(path, std::ios::binary);
    char head[12] = {};
    if (in.read(head, sizeof head) && looksLikeSoundFont(std::string_view(head, sizeof head))) return path;
  }
  return std::nullopt;
}

}  // namespace mof
