// SIGINT and SIGTERM before and after the game is under way, and SIGPIPE.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/posix/StopSignals.h"

namespace mof {
namespace {

// EXPECT_EXIT runs the block in a child process, so the signal does not end the test program.
// Reaching exit(0) means the signal was survived and fails the test.
TEST(StopSignals, BeforeTheGameIsUnderWayEitherEndsTheProgramAtOnce) {
  for (int sig : {SIGINT, SIGTERM}) {
    EXPECT_EXIT(
        {
          guardSignals();
          raise(sig);
          std::exit(0);
        },
        testing::KilledBySignal(sig), "");
  }
}

// The two signals differ on purpose: the second one ends the program even when it is not the same
// as the first. Exit codes 1 and 2 tell which check failed.
TEST(StopSignals, OnceUnderWayTheFirstAsksTheGameToEndAndASecondEndsIt) {
  EXPECT_EXIT(
      {
        guardSignals();
        stopSignalsAskToEnd();
        if (stopAsked()) std::exit(1);
        raise(SIGINT);
        if (!stopAsked()) std::exit(2);
        raise(SIGTERM);
        std::exit(0);
      },
      testing::KilledBySignal(SIGTERM), "");
}

// With the reading end closed, a write raises SIGPIPE, which by default would kill the child
// before it could look at errno.
TEST(StopSignals, AWriteToAPipeWithoutAReaderOnlyFails) {
  EXPECT_EXIT(
      {
        guardSignals();
        int ends[2];
        if (pipe(ends) != 0) std::exit(2);
        close(ends[0]);
        std::exit(write(ends[1], "x", 1) < 0 && errno == EPIPE ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace mof
