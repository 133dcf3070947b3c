/*
 * Splits a record's entries into two queues, music answers and the rest, and hands each queue out
 * in order through its own cursor. wait() and input() compare the entry ahead with the game's
 * clock: a due entry moves the clock, one already passed by is refused. waitEnd() and inputEnd()
 * predict those moves, so their conditions must stay in step. Times are compared by signed
 * difference, which survives a wrap of the 32-bit clock while they lie less than 2^31 ms apart.
 */
#include "record/Playback.h"

#include <algorithm>
#include <utility>

namespace mof {

namespace {
using Kind = RecordEntry::Kind;
}

Playback::Playback(const std::vector<RecordEntry>& entries) {
  for (size_t i = 0; i < entries.size(); ++i) {
    const bool music = entries[i].kind == Kind::Music;
    (music ? music_ : waits_).push_back(entries[i]);
    (music ? musicAt_ : waitAt_).push_back(i);
  }
}

uint32_t Playback::waitEnd(uint32_t nominal) const {
  const RecordEntry* e = ahead();
  if (e && e->kind == Kind::Quit && int32_t(e->t - nominal) <= 0) return e->t;
  if (e && e->kind == Kind::Late && e->t == nominal) return nominal + e->late;
  return nominal;
}

uint32_t Playback::inputEnd(uint32_t clock, std::optional<uint32_t> deadline) const {
  const RecordEntry* e = ahead();
  if (!e || (deadline && int32_t(e->t - *deadline) > 0)) return deadline.value_or(clock);
  return e->kind == Kind::Late ? e->t + e->late : e->t;
}

std::vector<RecordEntry> Playback::played() const {
  std::vector<std::pair<size_t, const RecordEntry*>> at;
  for (size_t i = 0; i < next_; ++i) at.emplace_back(waitAt_[i], &waits_[i]);
  for (size_t i = 0; i < nextMusic_; ++i) at.emplace_back(musicAt_[i], &music_[i]);
  // Record positions are unique, so the sort is decided by them and does not get as far as
  // comparing the pointers.
  std::sort(at.begin(), at.end());
  std::vector<RecordEntry> entries;
  for (const auto& [i, e] : at) entries.push_back(*e);
  return entries;
}

void Playback::misfit(const RecordEntry& e) const {
  throw BadRecord("line " + std::to_string(e.line) + ": the game does not go as recorded here");
}

void Playback::quit(uint32_t& clock) {
  // The cursor moves before the throw, so played() counts the request among the entries handed
  // out.
  const RecordEntry& e = waits_[next_++];
  if (int32_t(e.t - clock) < 0) misfit(e);
  clock = e.t;
  throw QuitRequested{};
}

void Playback::wait(uint32_t& clock, uint32_t nominal) {
  const RecordEntry* e = ahead();
  if (e && e->kind == Kind::Quit && int32_t(e->t - nominal) <= 0) quit(clock);
  if (e && int32_t(e->t - nominal) < 0) misfit(*e);
  clock = nominal;
  if (e && e->kind == Kind::Late && e->t == nominal) {
    clock += e->late;
    ++next_;
  }
}

std::optional<InputEvent> Playback::input(uint32_t& clock, std::optional<uint32_t> deadline) {
  const RecordEntry* e = ahead();
  bool byDeadline = e && (!deadline || int32_t(e->t - *deadline) <= 0);
  if (e && byDeadline && e->kind == Kind::Quit) quit(clock);
  if (e && byDeadline && e->kind == Kind::Input) {
    if (int32_t(e->t - clock) < 0) misfit(*e);
    clock = e->t;
    ++next_;
    return e->input;
  }
  // Quit and Input have left by now, so the entry is a Late one, which fits only a wait ending
  // exactly at its time.
  if (e && byDeadline && !(deadline && e->t == *deadline)) misfit(*e);
  if (deadline) clock = *deadline;
  if (e && byDeadline) {
    clock += e->late;
    ++next_;
  }
  return std::nullopt;
}

const std::string& Playback::musicAnswer(uint32_t now) {
  if (nextMusic_ < music_.size()) {
    const RecordEntry& e = music_[nextMusic_];
    if (int32_t(e.t - now) < 0) misfit(e);
    // Without an entry for exactly this time the previous answer stands.
    if (e.t == now) {
      answer_ = e.answer;
      ++nextMusic_;
    }
  }
  return answer_;
}

}  // namespace mof
