/*
 * Tests how the program reads its command line and the environment variables meant for testing.
 * Arguments go through parse, which adds the program name, and variables through fakeEnv, which
 * looks them up in the map env instead of the real environment. Good input is compared field by
 * field; bad input must throw BadCommandLine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace mof {
namespace {

// The program name has to come first, as in main's argv, so that the first real argument is not
// taken for it.
CommandLine parse(std::vector<const char*> args) {
  args.insert(args.begin(), "mofurican");
  return parseCommandLine(int(args.size()), args.data());
}

TEST(CommandLine, ReadsTheOptions) {
  EXPECT_EQ(parse({}).scale, std::nullopt);  // the largest that fits
  EXPECT_FALSE(parse({}).help || parse({}).version || parse({}).fullscreen);
  EXPECT_TRUE(parse({"--fullscreen"}).fullscreen);
  // Full screen alone does not ask for whole-number scaling; that is a separate option.
  EXPECT_FALSE(parse({"--fullscreen"}).integerScale);
  EXPECT_TRUE(parse({"--integer-scale"}).integerScale);
  EXPECT_EQ(parse({"--fullscreen", "--scale", "2"}).scale, 2);
  EXPECT_TRUE(parse({"--help"}).help);
  EXPECT_TRUE(parse({"--version"}).version);
  for (int n = 1; n <= 4; ++n) {
    // The string must be a named variable, because parse is handed a pointer into it.
    std::string arg = std::to_string(n);
    EXPECT_EQ(parse({"--scale", arg.c_str()}).scale, n);
  }
  // When an option is repeated, the last value counts.
  EXPECT_EQ(parse({"--scale", "2", "--scale", "3"}).scale, 3);
  EXPECT_FALSE(parse({}).language);
  EXPECT_EQ(parse({"--lang", "ja"}).language, kJapanese);
  EXPECT_EQ(parse({"--lang", "en", "--scale", "2"}).language, kEnglish);
  // The link is kept whole, including its own equals sign.
  EXPECT_EQ(parse({"--replay", "https://example.org/#game=abc"}).replay, "https://example.org/#game=abc");
  EXPECT_EQ(parse({"--replay=old.rec"}).replay, "old.rec");
  EXPECT_EQ(parse({"--link", "old.rec"}).link, "old.rec");
}

TEST(CommandLine, TakesTheShortHelpAndValuesAfterEquals) {
  EXPECT_TRUE(parse({"-h"}).help);
  EXPECT_EQ(parse({"--scale=2"}).scale, 2);
  EXPECT_EQ(parse({"--lang=en", "--scale", "3"}).language, kEnglish);
  EXPECT_EQ(parse({"--scale=3", "--lang", "ja"}).scale, 3);
}

TEST(CommandLine, HelpInEitherLanguage) {
  EXPECT_NE(usage(kJapanese), usage(kEnglish));
  // Option names and keys must be the same in both languages, so a translation that drops one
  // fails here.
  for (const Language& l : {kJapanese, kEnglish})
    for (const char* word : {"--scale N", "--fullscreen", "--lang ja|en", "--replay FILE|LINK", "--link FILE",
                             "-h, --help", "F11", "F12"})
      EXPECT_NE(usage(l).find(word), std::string_view::npos) << l.code << " lacks " << word;
}

TEST(CommandLine, RefusesBadArgumentsWithOneLine) {
  const std::vector<std::vector<const char*>> bad = {
      {"--scale"},
      {"--scale", "0"},
      {"--scale", "5"},
      {"--scale", "-1"},
      {"--scale", "2x"},
      {"--scale", ""},
      {"--scale", "1.5"},
      {"--scale="},
      {"--scale=5"},
      {"--help=1"},
      {"-h=1"},
      {"--seed", "3"},
      {"game.sav"},
      {"--scale", " 2"},
      {"--lang"},
      {"--lang", "qaa"},  // kept for local use: no translation has it
      {"--lang", "ja_JP"},
      {"--lang", ""},
      {"--lang="},
      {"--lang=en\nfake\x1b[2J"},
      {"--lang", "en\nfake\x1b[2J"},
      {"--lang", "\x7f"},
      {"--bad\nline"},
      {"\x1b[2J\t"},
      {"--fullscreen=1"},
      {"--fullscreen="},
      {"-f"},
      {"--fullscreen", "1"},
      {"--full"},
      {"--continue=x"},
      {"--games="},
      {"--replay"},
      {"--replay="},
      {"--link"},
      {"--replay", "old.rec", "--continue"},
  };
  // Each entry must throw; one that is accepted is reported with its first arguments, and the loop
  // goes on to the next.
  for (const auto& args : bad) {
    try {
      parse(args);
      ADD_FAILURE() << "accepted " << args[0] << (args.size() > 1 ? args[1] : "");
    } catch (const BadCommandLine& e) {
      const std::string said = e.what();
      // The message may quote the bad argument, and some entries contain line breaks or escape
      // codes, which must not reach the terminal. The cast to uint8_t keeps the bytes of non-ASCII
      // text from counting as negative and so as control characters.
      EXPECT_TRUE(std::none_of(said.begin(), said.end(), [](char c) {
        return uint8_t(c) < 0x20 || c == 0x7f;
      })) << said;
    }
  }
}

std::map<std::string, std::string> env;
// Returns null for a name that is not set, as getenv does. The pointer belongs to the map and
// lasts until env is next assigned.
const char* fakeEnv(const char* name) {
  auto it = env.find(name);
  return it == env.end() ? nullptr : it->second.c_str();
}

TEST(TestHooks, ReadsSeedRandomAndTrace) {
  env = {};
  TestHooks none = readTestHooks(&fakeEnv);
  EXPECT_FALSE(none.seed || none.random || none.trace);

  // This seed is the largest 64-bit value, 2 to the power 64 minus 1.
  env = {{"MOFURICAN_TEST_SEED", "18446744073709551615"},
         {"MOFURICAN_TEST_RANDOM", "0.25"},
         {"MOFURICAN_TEST_TRACE", "/tmp/t.jsonl"}};
  TestHooks all = readTestHooks(&fakeEnv);
  EXPECT_EQ(all.seed, 18446744073709551615ull);
  EXPECT_EQ(all.random, 0.25);
  EXPECT_EQ(all.trace, "/tmp/t.jsonl");

  // A variable that is set but empty counts as not set, rather than as a bad value.
  env = {{"MOFURICAN_TEST_SEED", ""}, {"MOFURICAN_TEST_TRACE", ""}};
  TestHooks empty = readTestHooks(&fakeEnv);
  EXPECT_FALSE(empty.seed || empty.trace);
}

TEST(TestHooks, RefusesValuesOutOfRange) {
  // The third seed is one more than 64 bits can hold. The random value must be at least 0 and
  // below 1, so 1 itself is refused, as are nan and trailing letters.
  for (auto [name, value] : std::vector<std::pair<std::string, std::string>>{
           {"MOFURICAN_TEST_SEED", "-1"},
           {"MOFURICAN_TEST_SEED", "12a"},
           {"MOFURICAN_TEST_SEED", "18446744073709551616"},
           {"MOFURICAN_TEST_RANDOM", "1"},
           {"MOFURICAN_TEST_RANDOM", "-0.1"},
           {"MOFURICAN_TEST_RANDOM", "nan"},
           {"MOFURICAN_TEST_RANDOM", "0.5x"},
       }) {
    env = {{name, value}};
    EXPECT_THROW(readTestHooks(&fakeEnv), BadCommandLine) << name << "=" << value;
  }
  // The comma sets env first and then reads it within the one expression the macro takes; 0 is the
  // lowest value allowed.
  EXPECT_NO_THROW((env = {{"MOFURICAN_TEST_RANDOM", "0"}}, readTestHooks(&fakeEnv)));
}

}  // namespace
}  // namespace mof
