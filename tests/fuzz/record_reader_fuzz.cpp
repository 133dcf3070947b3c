// libFuzzer driver of the record reader: whatever the bytes, it reads a
// record or refuses it with BadRecord; a record it reads, written again,
// gives the very same bytes (nothing in it was guessed or dropped).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "record/RecordFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  mof::Record r;
  try {
    r = mof::readRecord(bytes, "1.0.0");
  } catch (const mof::BadRecord&) {
    return 0;
  }
  mof::RecordWriter w;
  std::string again = w.header(r.header);
  for (const mof::RecordEntry& e : r.entries) again += w.entry(e);
  if (r.end) again += w.end(*r.end);
  if (again != bytes) std::abort();
  return 0;
}
