// libFuzzer driver of the settings reader: whatever the file holds, it is
// read or refused, and settings that are read are written and read back
// the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/comforts/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<mof::Settings> s = mof::parseSettings(text);
  if (!s) return 0;
  if (s->volume < 0 || s->volume > mof::Settings::kLoudest) std::abort();
  if (mof::parseSettings(mof::formatSettings(*s)) != s) std::abort();
  return 0;
}
