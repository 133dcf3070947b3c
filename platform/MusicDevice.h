#pragma once
// The background-music device behind the six media commands: one piece open
// under one alias, played from its start, stopped, rewound, closed, and asked
// whether it still plays. What actually sounds is the backend's business.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/MediaCommand.h"
#include "platform/Platform.h"

namespace mof {

class MusicBackend {
 public:
  virtual ~MusicBackend() = default;
  // Reads the piece; false when it cannot be played.
  virtual bool load(const std::string& path) = 0;
  virtual void unload() = 0;
  // Starts the loaded piece from its beginning; false when it does not start.
  virtual bool start() = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual void halt() = 0;
  // True while the started piece has not played to its end.
  virtual bool sounding() = 0;
};

class MusicDevice : public MediaCommands {
 public:
  // refused hears each command that is not one of the six.
  explicit MusicDevice(MusicBackend& backend, std::function<void(std::string_view)> refused = {})
      : backend_(backend), refused_(std::move(refused)) {}
  ~MusicDevice() override;
  MusicDevice(const MusicDevice&) = delete;
  MusicDevice& operator=(const MusicDevice&) = delete;

  // A refused or failed command leaves *reply empty.
  void send(std::string_view command, std::string* reply) override;
  // The same, for a command its sender has read already (none: refused).
  void send(std::string_view command, const std::optional<MediaCommand>& cmd, std::string* reply);

 private:
  enum class Where { AtStart, Playing, Paused };
  void run(const MediaCommand& cmd, std::string* reply);
  void open(const MediaCommand& cmd);
  void play();
  void close();
  bool playing();

  MusicBackend& backend_;
  std::function<void(std::string_view)> refused_;
  std::optional<std::string> alias_;
  Where where_ = Where::AtStart;
};

}  // namespace mof
