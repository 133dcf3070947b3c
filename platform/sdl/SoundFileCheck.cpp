/*
 * Judges sound files by their headers and chunk lengths alone, without decoding a sample.
 * readWholeFile bounds what is taken into memory; looksLikeMidi and wavProblem walk the chunks of
 * bytes already there, comparing each announced length with what is left before stepping over it.
 * No state is kept between calls. firstSoundFont reads just the first twelve bytes of a candidate,
 * which is all that looksLikeSoundFont needs.
 */
#include "platform/sdl/SoundFileCheck.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace mof {
namespace {

// The caller makes sure four bytes exist from at on. The cast keeps bytes of 0x80 and above from
// being sign-extended.
uint32_t bigEndian32(std::string_view b, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
  return v;
}

uint16_t bigEndian16(std::string_view b, size_t at) {
  return static_cast<uint16_t>((static_cast<uint8_t>(b[at]) << 8) | static_cast<uint8_t>(b[at + 1]));
}

// Runs from the last byte down, so that the first ends up lowest: 44 AC with bytes = 2 gives
// 0xAC44, 44100.
uint32_t littleEndian(std::string_view b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + size_t(i)]);
  return v;
}

constexpr unsigned kMostMidiTracks = 64;

struct WavFormat {
  uint32_t tag, channels, rate, blockAlign, bits;
};

constexpr uint32_t kPcm = 1, kFloat = 3, kExtensible = 0xfffe;

// The format of a "fmt " chunk's body; an extensible one by its subformat.
std::optional<WavFormat> readWavFormat(std::string_view body) {
  if (body.size() < 16) return std::nullopt;
  WavFormat f{littleEndian(body, 0, 2), littleEndian(body, 2, 2), littleEndian(body, 4, 4),
              littleEndian(body, 12, 2), littleEndian(body, 14, 2)};
  if (f.tag == kExtensible) {
    if (body.size() < 40) return std::nullopt;
    // The subformat fills bytes 24 to 39, hence the 40 above; its first two hold the plain tag.
    f.tag = littleEndian(body, 24, 2);
  }
  return f;
}

bool playableFormat(const WavFormat& f) {
  bool bitsFit = f.tag == kPcm ? (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32)
                               : (f.tag == kFloat && f.bits == 32);
  // 16-bit stereo needs a blockAlign of 2 * 16 / 8 = 4. What passes here has a blockAlign of at
  // least 1, which the division in dataProblem relies on.
  return bitsFit && f.channels >= 1 && f.channels <= 8 && f.rate >= 8000 && f.rate <= 192000 &&
         f.blockAlign == f.channels * f.bits / 8;
}

std::optional<std::string> dataProblem(const WavFormat& f, uint32_t length) {
  uint32_t frames = length / f.blockAlign;
  if (frames == 0) return "no sound in it";
  // At 44100 frames a second, 441000 frames still pass and 441001 do not.
  if (frames > uint64_t(f.rate) * kLongestEffectSeconds)
    return "longer than " + std::to_string(kLongestEffectSeconds) + " s";
  return std::nullopt;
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
  // The last read usually comes up short and fails, yet gcount() still tells how many bytes
  // arrived, so they are kept.
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    bytes.append(buf, static_cast<size_t>(in.gcount()));
    // Tested again here because the file may grow after its size was asked.
    if (bytes.size() > limit) return std::nullopt;
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool looksLikeMidi(std::string_view b) {
  if (b.size() < 14 || b.substr(0, 4) != "MThd") return false;
  uint32_t headerLength = bigEndian32(b, 4);
  if (headerLength < 6 || headerLength > b.size() - 8) return false;
  unsigned format = bigEndian16(b, 8), tracks = bigEndian16(b, 10), division = bigEndian16(b, 12);
  if (format > 2 || tracks == 0 || tracks > kMostMidiTracks || (format == 0 && tracks != 1)) return false;
  if (division == 0) return false;
  size_t at = 8 + headerLength;
  for (unsigned t = 0; t < tracks; ++t) {
    // at never passes b.size(), so the subtraction cannot wrap; the length test below keeps it so.
    if (b.size() - at < 8 || b.substr(at, 4) != "MTrk") return false;
    uint32_t length = bigEndian32(b, at + 4);
    if (length > b.size() - at - 8) return false;
    at += 8 + length;
  }
  return true;
}

std::optional<std::string> wavProblem(std::string_view b) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return "not a WAV file";
  std::optional<WavFormat> format;
  for (size_t at = 12; b.size() - at >= 8;) {
    std::string_view id = b.substr(at, 4);
    uint32_t length = littleEndian(b, at + 4, 4);
    if (length > b.size() - at - 8) return "cut short";
    // A second "fmt " chunk is stepped over like an unknown one.
    if (id == "fmt " && !format) {
      format = readWavFormat(b.substr(at + 8, length));
      if (!format || !playableFormat(*format)) return "not a sound format the game plays";
    } else if (id == "data") {
      if (!format) return "its samples come before their format";
      return dataProblem(*format, length);
    }
    // Chunks are padded to an even length: a body of 5 bytes moves at on by 14.
    at += 8 + size_t(length) + (length & 1);
    if (at > b.size()) return "cut short";
  }
  return "no sound in it";
}

bool looksLikeSoundFont(std::string_view head) {
  return head.size() >= 12 && head.substr(0, 4) == "RIFF" && head.substr(8, 4) == "sfbk";
}

std::optional<std::string> firstSoundFont(const std::vector<std::string>& candidates) {
  for (const auto& path : candidates) {
    std::ifstream in(path, std::ios::binary);
    char head[12] = {};
    // A file that is missing or shorter than twelve bytes fails the read and is passed over.
    if (in.read(head, sizeof head) && looksLikeSoundFont(std::string_view(head, sizeof head))) return path;
  }
  return std::nullopt;
}

}  // namespace mof
