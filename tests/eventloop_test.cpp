/*
 * Runs the event loop on a headless platform whose clock is virtual, so that the expected times
 * are exact. A Recorder stands in for the program: the loop calls its handlers, and each logs the
 * tick at which it was entered before doing anything slow. Handlers use up time with waitPast,
 * which moves the clock to start + ms + 1, and that extra 1 runs through the expected numbers. The
 * last tests check the platform's own clock and its log of sound commands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/EventLoop.h"
#include "platform/headless/HeadlessPlatform.h"

namespace mof {
namespace {

InputEvent key(int code) { return {InputEvent::Kind::Key, code}; }

// Records what the loop hands out, with the virtual time.
struct Recorder : Handlers {
  HeadlessPlatform& pf;
  std::vector<std::string> log;
  std::function<void(int)> whenTimer;
  explicit Recorder(HeadlessPlatform& p) : pf(p) {}
  void onTimer(int i) override {
    log.push_back(std::to_string(pf.ticks()) + " T" + std::to_string(i));
    if (whenTimer) whenTimer(i);
  }
  void onInput(const InputEvent& ev) override {
    log.push_back(std::to_string(pf.ticks()) + " K" + std::to_string(ev.key));
  }
  void onQuitRequest() override { log.push_back("quit"); }
};

TEST(EventLoop, TickDueDuringALongHandlerComesOnceAfterwards) {
  HeadlessPlatform pf;
  EventLoop loop(pf);
  Recorder r(pf);
  loop.setTimer(2, 600);
  loop.setTimer(3, 200);
  int ticks3 = 0;
  r.whenTimer = [&](int i) {
    // Only the first tick of timer 3 is slow; the && also keeps ticks of timer 2 out of the count.
    if (i == 3 && ++ticks3 == 1) pf.waitPast(pf.ticks(), 3000);  // a long animation
  };
  loop.run(r, [&] { return r.log.size() >= 5; });
  // 200: T3 runs until 3201; T2 (due 600) and T3 (due 400) tick once each.
  EXPECT_EQ(r.log, (std::vector<std::string>{"200 T3", "3201 T2", "3201 T3", "3401 T3", "3601 T3"}));
}

TEST(EventLoop, SettingAnIntervalRestartsAndZeroStops) {
  HeadlessPlatform pf;
  EventLoop loop(pf);
  Recorder r(pf);
  loop.setTimer(1, 1);
  r.whenTimer = [&](int i) {
    if (i != 1) return;
    // The first tick comes at 1 and the wait ends at 1 + 410 + 1 = 412. The new interval counts
    // from there, so the next tick is at 412 + 2000 = 2412. Timer 1 is then stopped, and timer 4
    // follows at 2412 + 3000 = 5412.
    if (pf.ticks() == 1) {
      pf.waitPast(pf.ticks(), 410);
      loop.setTimer(1, 2000);
    } else {
      loop.setTimer(1, 0);
      loop.setTimer(4, 3000);
    }
  };
  loop.run(r, [&] { return r.log.size() >= 3; });
  EXPECT_EQ(r.log, (std::vector<std::string>{"1 T1", "2412 T1", "5412 T4"}));
}

TEST(EventLoop, InputWaitsForTheHandlerAndKeepsItsOrder) {
  HeadlessPlatform pf;
  EventLoop loop(pf);
  Recorder r(pf);
  for (int code : {KeyDown, KeyLeft, KeyRight}) pf.addStep({key(code), std::nullopt});
  pf.startScript(0);
  // With no stop condition given, run returns once the script has no input left.
  loop.run(r);
  EXPECT_EQ(r.log, (std::vector<std::string>{"0 K40", "0 K37", "0 K39"}));
  EXPECT_TRUE(pf.outOfInput());
}

TEST(EventLoop, GapComesAfterTheProgramIsIdle) {
  HeadlessPlatform pf;
  EventLoop loop(pf);
  struct Slow : Recorder {
    using Recorder::Recorder;
    void onInput(const InputEvent& ev) override {
      Recorder::onInput(ev);
      pf.waitPast(pf.ticks(), 499);
    }
  } r(pf);
  for (int i = 0; i < 3; ++i) pf.addStep({key(KeyDown), std::nullopt});
  pf.startScript(100);
  loop.run(r);
  // The gap of 100 is counted from the end of the handler: the key at 100 keeps it busy until 100
  // + 499 + 1 = 600, so the next key comes at 700.
  EXPECT_EQ(r.log, (std::vector<std::string>{"100 K40", "700 K40", "1300 K40"}));
}

TEST(EventLoop, ANewRandomConstantComesAfterThePreviousInputIsHandled) {
  HeadlessPlatform pf;
  EventLoop loop(pf);
  std::vector<std::string> seen;
  std::optional<double> pinned;
  pf.onPinRandom = [&](double r) { pinned = r; };
  struct Watch : Recorder {
    using Recorder::Recorder;
    std::function<void()> after;
    void onInput(const InputEvent& ev) override {
      Recorder::onInput(ev);
      after();
    }
  } r(pf);
  // Notes which constant is in force as each key is handled; "-" would mean that a key came before
  // the first constant.
  r.after = [&] { seen.push_back(pinned ? std::to_string(*pinned).substr(0, 4) : "-"); };
  pf.addStep({std::nullopt, 0.25});
  pf.addStep({key(KeyDown), std::nullopt});
  pf.addStep({key(KeyDown), std::nullopt});
  pf.addStep({std::nullopt, 0.75});
  pf.addStep({key(KeyDown), std::nullopt});
  pf.addStep({std::nullopt, 0.5});  // a constant at the end, with no key after it
  pf.startScript(10);
  loop.run(r);
  EXPECT_EQ(seen, (std::vector<std::string>{"0.25", "0.25", "0.75"}));
  EXPECT_EQ(pinned, std::optional<double>(0.5));
  EXPECT_TRUE(pf.outOfInput());
}

TEST(EventLoop, EndRequestedByAHandlerStopsEverything) {
  HeadlessPlatform pf;
  EventLoop loop(pf);
  Recorder r(pf);
  loop.setTimer(2, 10);
  r.whenTimer = [&](int) { pf.requestEnd(); };
  pf.addStep({key(KeyDown), std::nullopt});
  pf.startScript(100);
  loop.run(r);
  // Neither the timer's next tick nor the key scripted for 100 is delivered after the end is
  // requested.
  EXPECT_EQ(r.log, (std::vector<std::string>{"10 T2"}));
}

TEST(EventLoop, QuitRequestDuringAWaitEndsLikeAClick) {
  struct Quitting : HeadlessPlatform {
    // Throws out of the timer handler; the loop has to turn this into onQuitRequest and return.
    void waitPast(uint32_t, uint32_t) override { throw QuitRequested{}; }
  } pf;
  EventLoop loop(pf);
  Recorder r(pf);
  loop.setTimer(1, 5);
  r.whenTimer = [&](int) { pf.waitPast(pf.ticks(), 30); };
  loop.run(r);
  EXPECT_EQ(r.log, (std::vector<std::string>{"5 T1", "quit"}));
}

TEST(HeadlessWait, LastsMoreThanTheAskedTime) {
  for (uint32_t ms : {0u, 1u, 20u, 1000u}) {
    HeadlessPlatform pf(1000);
    pf.waitPast(pf.ticks(), ms);
    EXPECT_EQ(pf.ticks(), 1000 + ms + 1) << ms;
  }
}

TEST(HeadlessWait, WrapOfTheTickCounterNeverHangs) {
  HeadlessPlatform pf(0xFFFFFFF0u);
  pf.waitPast(pf.ticks(), 30);
  // The start is 16 below the wrap, so 31 ticks later the counter reads 15, and the loop below
  // starts from there.
  EXPECT_EQ(pf.ticks(), 0xFFFFFFF0u + 31u);  // wrapped past zero
  EventLoop loop(pf);
  Recorder r(pf);
  loop.setTimer(3, 200);
  loop.run(r, [&] { return r.log.size() >= 2; });
  EXPECT_EQ(r.log.size(), 2u);
}

TEST(HeadlessSound, RecordsEffectsAndMediaCommands) {
  HeadlessPlatform pf;
  std::vector<std::string> lines;
  pf.onSoundLine = [&](const std::string& l) { lines.push_back(l); };
  pf.setMusicLength(1000);
  // Filled beforehand, so that the empty reply below proves the command cleared it.
  std::string reply = "x";
  pf.media().send("status bgm mode", &reply);
  EXPECT_EQ(reply, "");  // nothing open
  pf.effects().play("/game/se/se12");
  pf.effects().play("");
  pf.media().send("open \"/game/bg/bg1.mid\" alias bgm", nullptr);
  pf.media().send("play bgm", nullptr);
  pf.media().send("status bgm mode", &reply);
  EXPECT_EQ(reply, "playing");
  // The piece started at tick 0 and lasts 1000, so at 1001 it is over.
  pf.waitPast(pf.ticks(), 1000);
  pf.media().send("status bgm mode", &reply);
  EXPECT_EQ(reply, "stopped");
  EXPECT_EQ(lines[1], "0 se 12");
  EXPECT_EQ(lines[2], "0 se stop");
  EXPECT_EQ(lines[3], "0 mci open \"/game/bg/bg1.mid\" alias bgm");
  EXPECT_EQ(lines.back(), "1001 mci status bgm mode");
}

}  // namespace
}  // namespace mof
