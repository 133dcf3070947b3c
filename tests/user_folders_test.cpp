// The player's folders by the desktop's rules: a relative XDG path is ignored.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/posix/UserFolders.h"

namespace mof {
namespace {

// lookup reads this map in place of the process environment. Each case assigns it whole, so a
// variable set for one case is gone in the next.
std::map<std::string, std::string> env;
// A name missing from env gives null, while one set to "" gives an empty string, so unset and
// empty stay distinct.
const char* lookup(const char* name) {
  auto it = env.find(name);
  return it == env.end() ? nullptr : it->second.c_str();
}

TEST(UserFolders, AbsoluteXdgPathsOnlyElseUnderHome) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string config, data;
  };
  const std::vector<Case> cases = {
      {{{"HOME", "/home/p"}}, "/home/p/.config", "/home/p/.local/share"},
      {{{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_DATA_HOME", "/d"}}, "/c", "/d"},
      {{{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", "rel"}, {"XDG_DATA_HOME", "./d"}},
       "/home/p/.config",
       "/home/p/.local/share"},
      {{{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", ""}, {"XDG_DATA_HOME", "~/d"}},
       "/home/p/.config",
       "/home/p/.local/share"},
  };
  for (const Case& c : cases) {
    env = c.env;
    EXPECT_EQ(userConfigFolder(lookup), c.config);
    EXPECT_EQ(userDataFolder(lookup), c.data);
  }
}

// With no HOME and only a relative path, the answer depends on the account running the test, so
// just its shape is checked: empty, or absolute and ending in /.config.
TEST(UserFolders, WithoutHomeTheAccountsFolder) {
  env = {{"XDG_CONFIG_HOME", "relative"}};
  const std::string config = userConfigFolder(lookup);
  EXPECT_TRUE(config.empty() || (config.starts_with("/") && config.ends_with("/.config"))) << config;
}

}  // namespace
}  // namespace mof
