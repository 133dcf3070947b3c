#include "desktop/Recorder.h"

#include <chrono>
#include <ctime>

#include "mofurican/Version.h"
#include "platform/InputLetters.h"
#include "record/RecordFiles.h"

namespace mof {

namespace {

std::string utcNow() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

uint64_t clockSeed() { return uint64_t(std::chrono::system_clock::now().time_since_epoch().count()); }

RecordEnd::How howItEnded(const GameState& st, const std::optional<RecordEntry>& last) {
  if (st.Mode == ModeGameOver) return RecordEnd::How::Over;
  if (st.Mode == ModeEnding) return RecordEnd::How::Ending;
  if (last && last->kind == RecordEntry::Kind::Quit) return RecordEnd::How::Closed;
  if (last && last->kind == RecordEntry::Kind::Input && inputLetter(last->input) == 'C')
    return RecordEnd::How::Click;
  return RecordEnd::How::Esc;
}

}  // namespace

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
  if (!hooks.random) r.createFile(env, {kRecordFormat, kVersion, language, *random.seed, utcNow()});
  return r;
}

Recorder Recorder::watched(const std::string& fileOrLink, EnvLookup env, std::ostream& complaints) {
  Record rec = openRecord(fileOrLink, kVersion);
  Recorder r({rec.header.seed, std::nullopt}, rec.header.language, std::nullopt);
  r.playFirst_ = entriesToContinue(rec);
  r.watched_ = rec.header;
  r.env_ = env;
  r.complaints_ = &complaints;
  return r;
}

void Recorder::takeOver(const std::vector<RecordEntry>& played) {
  if (!watched_) return;
  createFile(env_, *watched_);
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
  Recorder r({rec.header.seed, std::nullopt}, rec.header.language,
             GameFile::rewrite(*path, rec.header, entries));
  r.playFirst_ = std::move(entries);
  r.complain(complaints);
  r.complaints_ = &complaints;
  return r;
}

void Recorder::take(const RecordEntry& e) {
  last_ = e;
  if (!file_ || !file_->recording()) return;
  file_->add(e);
  if (!file_->recording() && complaints_) complain(*complaints_);
}

void Recorder::ended(const GameState& st) {
  if (!file_ || !file_->recording()) return;
  file_->end({howItEnded(st, last_), st.Day, long(st.Score)});
  if (!file_->recording() && complaints_) complain(*complaints_);
}

}  // namespace mof
