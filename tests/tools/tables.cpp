// The game's own tables, for the checks that read a trace: every line the
// employees and the president say, the closing script below and above the
// high score, and the stamina maxima. One record a line, fields apart by
// tabs:
//   line  SPEAKER SITUATION FIRST SECOND
//   situation NAME SITUATION
//   ending low|high STEP FIRST SECOND
//   hpmax EMPLOYEE MAXIMUM
#include <cstdio>
#include <iostream>
#include <string>
#include <utility>

#include "sim/Turns.h"
#include "state/Messages.h"
#include "tests/support/TestGame.h"

namespace mof {
namespace {

constexpr Long kHighScore = 30000;

bool printable(const std::string& s) { return s.find_first_of("\t\n") == std::string::npos; }

bool printLines(const std::string& head, const std::array<std::array<std::string, 2>, 16>& said) {
  for (size_t s = 0; s < said.size(); ++s) {
    if (!printable(said[s][0]) || !printable(said[s][1])) return false;
    std::cout << head << '\t' << s << '\t' << said[s][0] << '\t' << said[s][1] << '\n';
  }
  return true;
}

// The president's script as the ending writes it for a final score.
bool printEnding(const char* name, Long score) {
  test::TestGame t;
  t.toOffice();
  t.g.st.Score = score;
  GameEnd(t.g);
  return printLines(std::string("ending\t") + name, t.g.st.JMes[kPresident]);
}

bool printTables() {
  test::TestGame t;
  t.toOffice();
  const GameState& st = t.g.st;
  for (int e = 0; e <= kPresident; ++e)
    if (!printLines("line\t" + std::to_string(e), st.JMes[e])) return false;
  for (auto [name, situation] : {std::pair{"greeting", SitGreeting},
                                 {"first arrival", SitFirstArrival},
                                 {"payday", SitPayday},
                                 {"worn out", SitWornOut},
                                 {"bankrupt", SitBankrupt}})
    std::cout << "situation\t" << name << '\t' << int(situation) << '\n';
  for (int e = 0; e < kPresident; ++e) std::cout << "hpmax\t" << e << '\t' << st.HPMax[e] << '\n';
  return printEnding("low", 0) && printEnding("high", kHighScore);
}

}  // namespace
}  // namespace mof

int main() {
  if (mof::printTables()) return 0;
  std::fprintf(stderr, "mofurican-tables: a line of the game holds a tab or a line break\n");
  return 1;
}
