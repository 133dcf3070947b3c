#pragma once
// A record's entries handed out to the waits of a game played again: the
// inputs at their times, the waits that ended late, the requests to end and
// the music's answers. An entry that the game's waits cannot meet throws
// BadRecord: the record is not of this game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "record/RecordFormat.h"

namespace mof {

class Playback {
 public:
  explicit Playback(const std::vector<RecordEntry>& entries);

  // A wait from clock that should end at `nominal`: moves clock to where it
  // ended; a recorded request to end throws QuitRequested.
  void wait(uint32_t& clock, uint32_t nominal);
  // Waiting for input until deadline (none: as long as it takes): the input
  // and its time, or nothing and the clock at the deadline.
  std::optional<InputEvent> input(uint32_t& clock, std::optional<uint32_t> deadline);
  // What the music's status answers at time now.
  const std::string& musicAnswer(uint32_t now);

  // No wait or input is left to hand out.
  bool done() const { return next_ == waits_.size(); }

  // Where wait() and input() would move the clock, without moving it.
  uint32_t waitEnd(uint32_t nominal) const;
  uint32_t inputEnd(uint32_t clock, std::optional<uint32_t> deadline) const;
  // The entries handed out so far, in the record's order.
  std::vector<RecordEntry> played() const;

 private:
  [[noreturn]] void misfit(const RecordEntry& e) const;
  const RecordEntry* ahead() const { return done() ? nullptr : &waits_[next_]; }
  void quit(uint32_t& clock);

  std::vector<RecordEntry> waits_, music_;
  std::vector<size_t> waitAt_, musicAt_;  // where each stands in the record
  size_t next_ = 0, nextMusic_ = 0;
  std::string answer_;
};

}  // namespace mof
