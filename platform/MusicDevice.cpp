/*
 * Carries out media commands on a MusicBackend and tracks where the one open piece stands. Both
 * send overloads end in run, or in the refused_ callback when the text did not parse. alias_ holds
 * a value while a piece is loaded, and where_ decides whether play starts or resumes it.
 */
#include "platform/MusicDevice.h"

namespace mof {

MusicDevice::~MusicDevice() { close(); }

void MusicDevice::send(std::string_view command, std::string* reply) {
  send(command, parseMediaCommand(command), reply);
}

void MusicDevice::send(std::string_view command, const std::optional<MediaCommand>& cmd, std::string* reply) {
  if (reply) reply->clear();
  if (cmd) {
    run(*cmd, reply);
  } else if (refused_) {
    refused_(command);
  }
}

void MusicDevice::run(const MediaCommand& cmd, std::string* reply) {
  using Verb = MediaCommand::Verb;
  if (cmd.verb == Verb::Open) return open(cmd);
  // An unset alias_ equals no string, so commands sent before an open or after a close are dropped
  // here too.
  if (cmd.alias != alias_) return;
  switch (cmd.verb) {
    case Verb::Play:
      return play();
    case Verb::Stop:
      // A piece that has run out is not paused: where_ stays Playing, so a later play does nothing
      // until a seek.
      if (playing()) {
        backend_.pause();
        where_ = Where::Paused;
      }
      return;
    case Verb::SeekToStart:
      backend_.halt();
      where_ = Where::AtStart;
      return;
    case Verb::Close:
      return close();
    case Verb::StatusMode:
      if (reply) *reply = playing() ? "playing" : "stopped";
      return;
    case Verb::Open:
      return;
  }
}

void MusicDevice::open(const MediaCommand& cmd) {
  if (alias_ || !backend_.load(cmd.path)) return;
  alias_ = cmd.alias;
  where_ = Where::AtStart;
}

// Plays on from where the piece stands; a piece that has played to its end
// stays there until it is rewound.
void MusicDevice::play() {
  if (where_ == Where::Paused) {
    backend_.resume();
    where_ = Where::Playing;
  } else if (where_ == Where::AtStart && backend_.start()) {
    where_ = Where::Playing;
  }
}

void MusicDevice::close() {
  if (!alias_) return;
  backend_.halt();
  backend_.unload();
  alias_.reset();
  where_ = Where::AtStart;
}

bool MusicDevice::playing() { return where_ == Where::Playing && backend_.sounding(); }

}  // namespace mof
