/*
 * Walks the records of the games folder and prints a line for each, taking day and score from the
 * record's end where it has one and otherwise from a replay without pixels.
 */
#include "desktop/GameList.h"

#include "app/ReadyGame.h"
#include "mofurican/Version.h"
#include "record/GameFiles.h"
#include "record/PlaybackPlatform.h"
#include "record/RecordFiles.h"

namespace mof {

namespace {

// The day and score the record's game reached.
std::pair<int, long> reached(const Record& r, TextRenderer& text) {
  if (r.end) return {r.end->day, r.end->score};
  PlaybackPlatform pf(r, Pixels::None);
  // The replay starts from the recorded seed and language, with no pinned random source.
  ReadyGame game(pf, text, {r.header.seed, {}}, &sharedPictures(), r.header.language);
  game.run();
  return {game.g.st.Day, long(game.g.st.Score)};
}

}  // namespace

void listGames(std::ostream& out, EnvLookup env, TextRenderer& text) {
  std::optional<std::string> folder = gamesFolder(env);
  // Without a games folder the list is empty and nothing is printed.
  for (const std::string& path : folder ? recordFiles(*folder) : std::vector<std::string>{}) {
    // Caught inside the loop, so a refused record costs one line and the rest are still listed.
    try {
      Record r = loadRecord(path, kVersion);
      auto [day, score] = reached(r, text);
      out << r.header.date << "  " << r.header.language.code << "  day " << day << "  score " << score << "  "
          << (r.end ? endWord(r.end->how) : "unfinished") << "  " << path << '\n';
    } catch (const BadRecord& e) {
      out << "refused: " << e.what() << '\n';
    }
  }
}

}  // namespace mof
