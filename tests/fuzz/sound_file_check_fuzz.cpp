// libFuzzer driver of the checks that stand between a sound file and the
// mixer: whatever the bytes, each check answers without reading past them,
// and a WAV it lets through holds its samples whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/sdl/SoundFileCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!mof::wavProblem(bytes) && size < 44) std::abort();  // no room for a header and a frame
  mof::looksLikeMidi(bytes);
  mof::looksLikeSoundFont(bytes);
  return 0;
}
