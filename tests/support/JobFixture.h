#pragma once
// A game at its office screen, for driving single jobs: who acts, a farm
// made to measure, and what a job played, waited and changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/TestGame.h"

namespace mof::test {

struct JobRun {
  std::vector<std::string> sounds;  // "se 5", ...
  uint32_t ms = 0;                  // virtual time the job took
};

// n times the same sound line.
inline std::vector<std::string> times(int n, const std::string& line) {
  return std::vector<std::string>(n, line);
}

inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A wait of PA milliseconds lasts PA + 1 on the virtual clock.
inline uint32_t waited(int count, int ms) { return uint32_t(count * (ms + 1)); }

class JobTest : public ::testing::Test {
 protected:
  void SetUp() override { tg.toOffice(); }

  // Employee e acts, with the day's doubling m.
  void actAs(int e, int m) {
    for (int t = 0; t < 6; ++t) st.JOrder[t] = Byte(t);
    st.JTurn = Byte(e);
    st.Multiplier = Byte(m);
  }

  // No creature anywhere.
  void emptyFarm() {
    st.TamagoWarmth.fill(0);
    st.Growth.fill(0);
    st.YoroiTraining.fill(0);
    st.StageCount.fill(0);
  }

  JobRun run(const std::function<void(Game&)>& job) {
    size_t from = tg.sounds.size();
    uint32_t start = tg.pf.ticks();
    job(tg.g);
    return {tg.soundsSince(from), tg.pf.ticks() - start};
  }

  TestGame tg;
  GameState& st = tg.g.st;
};

}  // namespace mof::test
