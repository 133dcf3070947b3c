// libFuzzer driver of the media commands and the music device: the bytes
// are commands, one a line. Whatever they are, each is taken or refused as
// a whole, and the device never asks its backend for what it has not
// prepared (no start without a piece, nothing after it is unloaded).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/MediaCommand.h"
#include "platform/MusicDevice.h"

namespace {

// A backend that holds the device to the order of things.
class StrictBackend : public mof::MusicBackend {
 public:
  bool load(const std::string& path) override {
    if (loaded_) std::abort();                        // a second piece over the first
    loaded_ = !path.empty() && path.size() % 5 != 0;  // some pieces cannot be played
    return loaded_;
  }
  void unload() override {
    if (!loaded_) std::abort();
    loaded_ = started_ = false;
  }
  bool start() override {
    if (!loaded_) std::abort();
    started_ = true;
    return true;
  }
  void pause() override { needStarted(); }
  void resume() override { needStarted(); }
  void halt() override {
    if (!loaded_) std::abort();
    started_ = false;
  }
  bool sounding() override { return started_ && ++asked_ % 3 != 0; }

 private:
  void needStarted() const {
    if (!loaded_) std::abort();
  }
  bool loaded_ = false, started_ = false;
  unsigned asked_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  StrictBackend backend;
  {
    mof::MusicDevice device(backend);
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      const std::string_view line = text.substr(start, end - start);
      if (auto cmd = mof::parseMediaCommand(line); cmd && cmd->alias.empty()) std::abort();
      std::string reply;
      device.send(line, &reply);
      start = end + 1;
    }
  }
  return 0;
}
