/*
 * Ties a game's random seed and language to the file its entries are written to. One of three
 * factories sets up a new, continued or watched game; entries then pass through take, and ended
 * closes the record using the last of them. An empty file_ means the game is unrecorded, which
 * each write checks first.
 */
#include "desktop/Recorder.h"

#include "mofurican/Version.h"
#include "record/RecordFiles.h"
#include "record/RecordedGame.h"

namespace mof {

void Recorder::complain(std::ostream& complaints) const {
  if (file_ && !file_->why().empty()) complaints << "mofurican: " << file_->why() << '\n';
}

void Recorder::createFile(EnvLookup env, const RecordHeader& header) {
  std::optional<std::string> folder = gamesFolder(env);
  if (!folder) {
    *complaints_
        << "mofurican: no HOME or XDG_DATA_HOME to keep the game's record in; the game goes on unrecorded\n";
    return;
  }
  file_ = GameFile::create(*folder, header);
  complain(*complaints_);
}

Recorder Recorder::fresh(const TestHooks& hooks, Language language, EnvLookup env, std::ostream& complaints) {
  RandomSetting random{hooks.seed ? hooks.seed : clockSeed(), hooks.random};
  Recorder r(random, language, std::nullopt);
  r.complaints_ = &complaints;
  // With a pinned random source no file is made. Otherwise the seed is set by now, from the hooks
  // or the clock, so it can be read directly.
  if (!hooks.random) r.createFile(env, startingHeader(kVersion, language, *random.seed));
  return r;
}

Recorder Recorder::watched(const std::string& fileOrLink, EnvLookup env, std::ostream& complaints) {
  Record rec = openRecord(fileOrLink, kVersion);
  Recorder r({rec.header.seed, std::nullopt}, rec.header.language, std::nullopt);
  // No file is opened here; the header and env are kept so that takeOver can create one later.
  r.playFirst_ = entriesToContinue(rec);
  r.watched_ = rec.header;
  r.env_ = env;
  r.complaints_ = &complaints;
  return r;
}

void Recorder::takeOver(const std::vector<RecordEntry>& played) {
  if (!watched_) return;
  createFile(env_, *watched_);
  // Replaying the entries through take also sets last_ and reports a write that fails.
  for (const RecordEntry& e : played) take(e);
}

std::optional<Recorder> Recorder::continued(EnvLookup env, std::ostream& complaints) {
  std::optional<std::string> folder = gamesFolder(env);
  std::string refused;
  std::optional<std::string> path = folder ? lastUnfinished(*folder, kVersion, &refused) : std::nullopt;
  if (!path) {
    complaints << "mofurican: no unfinished game to continue" << (refused.empty() ? "" : " (" + refused + ")")
               << "; a new game starts\n";
    return std::nullopt;
  }
  Record rec = loadRecord(*path, kVersion);
  std::vector<RecordEntry> entries = entriesToContinue(rec);
  // The file is rewritten from entries before they are moved into playFirst_, so these two steps
  // can't be swapped.
  Recorder r({rec.header.seed, std::nullopt}, rec.header.language,
             GameFile::rewrite(*path, rec.header, entries));
  r.playFirst_ = std::move(entries);
  r.complain(complaints);
  r.complaints_ = &complaints;
  return r;
}

void Recorder::take(const RecordEntry& e) {
  // Kept even when nothing is recorded, ahead of the early return.
  last_ = e;
  if (!file_ || !file_->recording()) return;
  file_->add(e);
  // Recording was on at entry, so if it is off now this write stopped it. Later calls return
  // early, and the complaint appears once.
  if (!file_->recording() && complaints_) complain(*complaints_);
}

void Recorder::ended(const GameState& st) {
  if (!file_ || !file_->recording()) return;
  // last_ is still empty if no entry was ever taken.
  file_->end(endOf(st, last_));
  if (!file_->recording() && complaints_) complain(*complaints_);
}

}  // namespace mof
