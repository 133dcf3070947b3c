// libFuzzer driver of the link reader: whatever the link, it gives a
// record's text no larger than the bound, or refuses it with BadRecord; the
// text a link gave, made into a link again, gives the same text back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "record/RecordFormat.h"
#include "record/RecordLink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view link(reinterpret_cast<const char*>(data), size);
  std::string text;
  try {
    text = mof::recordTextOfLink(link);
  } catch (const mof::BadRecord&) {
    return 0;
  }
  if (text.size() > mof::kLinkRecordMax) std::abort();
  if (mof::recordTextOfLink(mof::linkFragment(text)) != text) std::abort();
  try {
    mof::readRecord(text, "1.0.0");
  } catch (const mof::BadRecord&) {
  }
  return 0;
}
