/*
 * Packs a record's text into a URL fragment and unpacks it again: raw DEFLATE through zlib, then
 * base64url without padding, and the reverse on the way back. Whatever is wrong with a link goes
 * through refuse() and so becomes a BadRecord. The text is not parsed here.
 */
#include "record/RecordLink.h"

#include <zlib.h>

#include <array>
#include <optional>

#include "record/RecordFormat.h"

namespace mof {

namespace {

constexpr std::string_view kGame = "game=";
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

[[noreturn]] void refuse(const std::string& what) { throw BadRecord("the game's link: " + what); }

std::optional<unsigned> sextet(char c) {
  size_t at = kAlphabet.find(c);
  if (at == kAlphabet.npos) return std::nullopt;
  return unsigned(at);
}

// Collects six bits per character and gives out a byte once eight are held: "TWE" yields 19, 22
// and 4, which make "Ma" with two bits left over and dropped.
std::string fromBase64(std::string_view data) {
  std::string bytes;
  bytes.reserve(data.size() * 3 / 4);
  unsigned bits = 0, held = 0;
  for (size_t i = 0; i < data.size(); ++i) {
    std::optional<unsigned> v = sextet(data[i]);
    if (!v) refuse("character " + std::to_string(i + 1) + " of its data is not base64url");
    bits = (bits << 6) | *v;
    held += 6;
    if (held >= 8) {
      held -= 8;
      bytes.push_back(char((bits >> held) & 0xff));
    }
  }
  // One character beyond a group of four brings six bits, too few for a byte, so no encoder ends
  // there.
  if (data.size() % 4 == 1) refuse("its data is cut short (" + std::to_string(data.size()) + " characters)");
  return bytes;
}

std::string toBase64(std::string_view bytes) {
  std::string out;
  unsigned bits = 0, held = 0;
  for (unsigned char b : bytes) {
    bits = (bits << 8) | b;
    held += 8;
    while (held >= 6) {
      held -= 6;
      out.push_back(kAlphabet[(bits >> held) & 63]);
    }
  }
  // The last two or four bits are filled up with zeros on the right: "Ma" leaves 0001, which
  // becomes 4, "E".
  if (held > 0) out.push_back(kAlphabet[(bits << (6 - held)) & 63]);
  return out;
}

// Ends the zlib stream on every way out of inflateRaw(), including a throw from refuse(). The
// negative window bits mean raw DEFLATE, with no zlib header or checksum, and must match
// linkFragment().
struct Inflater {
  z_stream z{};
  Inflater() {
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) refuse("cannot be decompressed (out of memory)");
  }
  ~Inflater() { inflateEnd(&z); }
};

std::string inflateRaw(const std::string& packed) {
  Inflater inf;
  inf.z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  inf.z.avail_in = uInt(packed.size());
  std::string text;
  std::array<char, 16384> chunk;
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    inf.z.next_out = reinterpret_cast<Bytef*>(chunk.data());
    inf.z.avail_out = uInt(chunk.size());
    rc = inflate(&inf.z, Z_NO_FLUSH);
    // Z_BUF_ERROR means no progress was possible: the input ran out before the stream's end.
    if (rc != Z_OK && rc != Z_STREAM_END)
      refuse(rc == Z_BUF_ERROR ? "its data is cut short" : "its data is not DEFLATE");
    text.append(chunk.data(), chunk.size() - inf.z.avail_out);
    // Checked after each chunk, so a small link that unpacks to something huge is stopped at most
    // 16 KiB past the limit.
    if (text.size() > kLinkRecordMax)
      refuse("its record would be larger than " + std::to_string(kLinkRecordMax >> 10) + " KiB");
  }
  if (inf.z.avail_in != 0) refuse("its data goes on past the compressed record");
  return text;
}

}  // namespace

bool looksLikeLink(std::string_view arg) { return arg.find('#') != arg.npos || arg.find("://") != arg.npos; }

std::string recordTextOfLink(std::string_view link) {
  size_t hash = link.find('#');
  if (hash == link.npos || !link.substr(hash + 1).starts_with(kGame))
    refuse("it has no #game= with a record");
  // The data runs to the end of the link, so anything added after it is refused as a bad character
  // or spoils the data.
  std::string_view data = link.substr(hash + 1 + kGame.size());
  if (data.empty()) refuse("its #game= is empty");
  return inflateRaw(fromBase64(data));
}

std::string linkFragment(std::string_view recordText) {
  z_stream z{};
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::bad_alloc();
  // deflateBound() gives the largest size the output can have, so one Z_FINISH call is enough; the
  // string is then cut to what was written.
  std::string packed(deflateBound(&z, uLong(recordText.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(recordText.data()));
  z.avail_in = uInt(recordText.size());
  z.next_out = reinterpret_cast<Bytef*>(packed.data());
  z.avail_out = uInt(packed.size());
  deflate(&z, Z_FINISH);
  packed.resize(z.total_out);
  deflateEnd(&z);
  std::string link = "#";
  link.append(kGame).append(toBase64(packed));
  return link;
}

}  // namespace mof
