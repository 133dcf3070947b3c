// The player's comforts around the game on the real platform (SDL's
// window-less video driver, the disk sound driver): the window's scale,
// fullscreen, the desktop's keys, volume and mute, gamepads, screenshots and
// the settings file.
#include <gtest/gtest.h>
#include <png.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "app/ReadyGame.h"
#include "base/Reduction.h"
#include "pictures/PngWrite.h"
#include "platform/Placement.h"
#include "platform/comforts/DesktopKeys.h"
#include "platform/comforts/DesktopPlatform.h"
#include "platform/comforts/Screenshot.h"
#include "platform/comforts/Settings.h"
#include "tests/support/SdlEvents.h"

namespace mof {
namespace {

namespace fs = std::filesystem;
using test::drain, test::keysym, test::pushClick, test::pushKey, test::shown;

// A temporary folder that lives as long as one test. Tests that take away its permissions have to
// give them back before the end, or the destructor cannot empty it.
struct Folder {
  fs::path path;
  Folder() {
    std::string name = (fs::temp_directory_path() / "mof desktop XXXXXX").string();
    // mkdtemp replaces the six X in name itself and returns the same buffer, so name has to be
    // writable and still alive here.
    path = mkdtemp(name.data());
  }
  ~Folder() {
    std::error_code ec;
    // The overload with an error code reports a failed removal there and does not throw, which in
    // a destructor would end the whole test run.
    fs::remove_all(path, ec);
  }
  // Gives a string and not a path, so that the result can be joined to messages with + and handed
  // straight to the functions under test.
  std::string operator/(const std::string& name) const { return (path / name).string(); }
};

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readFile(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the caller goes on. Parent folders are not made here; an existing file is replaced.
void writeFile(const std::string& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// --- The window's scale and the picture's place ---

TEST(Placement, TheWindowTakesTheLargestScaleThatFitsTheScreen) {
  // An empty asked leaves the choice to windowScale. A scale asked for is an upper wish only: 4 on
  // 1920 x 1080 still gives 1, and no screen gives less than 1.
  struct Case {
    Size usable;
    std::optional<int> asked;
    int scale;
  };
  // At scale 2 the window is 1600 x 1200, and the cases around 1680 x 1280 show that 80 pixels
  // more have to be free each way: one pixel less in either direction falls back to 1. 7680 x 4320
  // has room for a window of 4000 x 3000, so its 4 is the cap.
  for (Case c : {Case{{1024, 768}, {}, 1}, Case{{1920, 1080}, {}, 1}, Case{{2560, 1440}, {}, 2},
                 Case{{3840, 2160}, {}, 3}, Case{{5120, 2880}, {}, 4}, Case{{7680, 4320}, {}, 4},
                 Case{{800, 600}, {}, 1}, Case{{640, 480}, {}, 1}, Case{{1680, 1280}, {}, 2},
                 Case{{1679, 1280}, {}, 1}, Case{{1680, 1279}, {}, 1}, Case{{1920, 1080}, 4, 1},
                 Case{{3840, 2160}, 4, 3}, Case{{3840, 2160}, 2, 2}, Case{{3840, 2160}, 1, 1},
                 Case{{640, 480}, 3, 1}}) {
    EXPECT_EQ(windowScale(c.asked, c.usable), c.scale)
        << c.usable.w << "x" << c.usable.h << " asked " << c.asked.value_or(0);
  }
}

// Placement lists scale, left, top, width and height. On 1600 x 1200 twice the picture is 1536
// wide, 96 % of what fits, so it stays whole with (1600 - 1536) / 2 = 32 at the left. On 3840 x
// 2160 three times is 2304 of 2880, only 80 %, so scale 4 is brought down to 2880 x 2160.
TEST(Placement, FullscreenTakesTheLargestSizeThatFits) {
  struct Case {
    Size screen;
    bool wholeOnly;
    Placement at;
  };
  for (Case c : {
           // Whole numbers where they fill 90 % of what fits.
           Case{{1536, 1152}, false, {2, 0, 0, 1536, 1152}},
           Case{{1600, 1200}, false, {2, 32, 24, 1536, 1152}},
           // Otherwise the next whole number, brought down to fit.
           Case{{3840, 2160}, false, {4, 480, 0, 2880, 2160}},
           Case{{1920, 1080}, false, {2, 240, 0, 1440, 1080}},
           Case{{2560, 1440}, false, {3, 320, 0, 1920, 1440}},
           Case{{1366, 768}, false, {2, 171, 0, 1024, 768}},
           Case{{1024, 768}, false, {2, 0, 0, 1024, 768}},
           Case{{1080, 1920}, false, {2, 0, 555, 1080, 810}},
           // Whole numbers only, when asked.
           Case{{1920, 1080}, true, {1, 576, 252, 768, 576}},
           Case{{2560, 1440}, true, {2, 512, 144, 1536, 1152}},
           // Screens smaller than the picture show it reduced.
           Case{{800, 480}, false, {1, 80, 0, 640, 480}},
           Case{{640, 480}, false, {1, 0, 0, 640, 480}},
           Case{{400, 300}, false, {1, 0, 0, 400, 300}},
           Case{{400, 300}, true, {1, 0, 0, 400, 300}},
           Case{{600, 450}, false, {1, 0, 0, 600, 450}},
       }) {
    Placement at = fullscreenPlacement(c.screen, c.wholeOnly);
    EXPECT_EQ(at, c.at) << c.screen.w << "x" << c.screen.h << ": scale " << at.scale << ", " << at.w << "x"
                        << at.h << " at " << at.left << "," << at.top;
    // Checked apart from the table, so that a wrong expectation there cannot hide a picture that
    // runs off the screen.
    EXPECT_TRUE(at.left >= 0 && at.top >= 0 && at.left + at.w <= c.screen.w && at.top + at.h <= c.screen.h);
  }
}

TEST(Placement, AReducedSizeKeepsToTheStepAndAWholeMultipleStaysWhole) {
  // A phone at 3 device pixels a CSS pixel.
  EXPECT_EQ(fullscreenPlacement({1170, 877}), (Placement{2, 0, 0, 1169, 877}));
  // With a step of 3 both sides have to be multiples of 3: 877 comes down to 876, and the 1168
  // that would go with it to 1167. The 3 columns left over put the picture at 1.
  EXPECT_EQ(fullscreenPlacement({1170, 877}, false, 3), (Placement{2, 1, 0, 1167, 876}));
  // Here 1560 x 1170 would fit and 1536 is 98 % of it, so the whole multiple wins; 1536 and 1152
  // divide by 3 as they are.
  EXPECT_EQ(fullscreenPlacement({1740, 1170}, false, 3), (Placement{2, 102, 9, 1536, 1152}));
}

TEST(Placement, TheWindowIsReducedOnlyWhenScaleOneDoesNotFit) {
  // The border grows with the scale: 16 x 12 at scale 1 becomes 48 x 36 at scale 3, around a
  // picture of 2304 x 1728.
  EXPECT_EQ(windowPlacement(3, {3840, 2160}), (Placement{3, 48, 36, 2304, 1728}));
  EXPECT_EQ(windowSize(1, {800, 600}), (Size{800, 600}));
  struct Case {
    Size usable, window;
  };
  // Below 800 x 600 the window itself keeps the shape 4:3 inside the usable area: a height of 500
  // allows 666.7 columns, taken down to 666.
  for (Case c : {Case{{800, 480}, {640, 480}}, Case{{640, 480}, {640, 480}}, Case{{400, 300}, {400, 300}},
                 Case{{1024, 500}, {666, 500}}}) {
    EXPECT_EQ(windowSize(1, c.usable), c.window) << c.usable.w << "x" << c.usable.h;
    Placement at = windowPlacement(1, c.usable);
    EXPECT_TRUE(at.reduced());
    // The comparisons are strict, so a strip of border has to remain on all four sides even of a
    // reduced window.
    EXPECT_TRUE(at.left > 0 && at.top > 0 && at.left + at.w < c.window.w && at.top + at.h < c.window.h);
    // Both sides are whole pixels, so the shape can only be near 4:3.
    EXPECT_NEAR(double(at.w) / at.h, 4.0 / 3, 0.01);
  }
}

TEST(Placement, WindowPixelsMapToThePictureTheyShow) {
  // Scale 2 at 512,144, covering 1536 x 1152; the right and lower edges are exclusive, so 512 +
  // 1535 is the last column on the picture.
  Placement two = fullscreenPlacement({2560, 1440}, true);
  EXPECT_TRUE(two.onPicture(512, 144));
  EXPECT_TRUE(two.onPicture(512 + 1535, 144 + 1151));
  EXPECT_FALSE(two.onPicture(511, 500));
  EXPECT_FALSE(two.onPicture(512 + 1536, 500));
  EXPECT_EQ(two.pictureX(512), 0);
  EXPECT_EQ(two.pictureX(513), 0);
  EXPECT_EQ(two.pictureX(514), 1);
  // One pixel left of the picture has to give -1. Plain integer division, (511 - 512) / 2, would
  // round towards zero and make it column 0.
  EXPECT_EQ(two.pictureX(511), -1);
  EXPECT_EQ(two.pictureY(144 + 1151), 575);
  Placement reduced = fullscreenPlacement({1920, 1080});  // 1.875 screen pixels a picture pixel
  EXPECT_EQ(reduced.pictureX(240), 0);
  // 1439 / 1.875 is 767.5, rounded down to the last column. The next check falls on an exact
  // boundary: 15 / 1.875 = 8.
  EXPECT_EQ(reduced.pictureX(240 + 1439), 767);
  EXPECT_EQ(reduced.pictureX(240 + 15), 8);
  EXPECT_EQ(reduced.pictureY(1079), 575);
  EXPECT_FALSE(reduced.onPicture(239, 0));
}

// --- The smooth reduction ---

// A picture of w x h words, filled by f(x, y).
template <class F>
std::vector<uint32_t> picture(int w, int h, F f) {
  // Rows follow one another without padding, and f is called row by row from the left, so a seeded
  // generator gives the same picture on each run.
  std::vector<uint32_t> p(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p[size_t(y) * w + x] = f(x, y);
  return p;
}

std::vector<uint32_t> reduced(const Reduction& r, const std::vector<uint32_t>& from, Rect part) {
  // The target starts out filled with a marker colour, which shows afterwards which pixels apply()
  // left alone. Row lengths are passed in bytes, four to a pixel.
  std::vector<uint32_t> to(size_t(r.to().w) * r.to().h, 0x123456);
  r.apply(reinterpret_cast<const uint8_t*>(from.data()), size_t(r.from().w) * 4,
          reinterpret_cast<uint8_t*>(to.data()), size_t(r.to().w) * 4, part);
  return to;
}

TEST(Reduction, FlatColoursStayAndEdgesKeepTheirPlace) {
  for (auto [from, to] :
       {std::pair{Size{2304, 1728}, Size{1920, 1440}}, std::pair{Size{1536, 1152}, Size{1440, 1080}},
        std::pair{Size{768, 576}, Size{400, 300}}, std::pair{Size{7, 5}, Size{3, 2}}}) {
    Reduction r(from, to);
    const Rect all{0, 0, to.w, to.h};
    auto flat = reduced(r, picture(from.w, from.h, [](int, int) { return 0xc0a0ffu; }), all);
    // The comparison is exact: weights that add up to slightly less than one would already darken
    // a channel by a step.
    EXPECT_TRUE(std::all_of(flat.begin(), flat.end(), [](uint32_t p) { return p == 0xc0a0ff; }));
    // White left of the middle column, black right of it: the new picture's
    // row adds up to as much white as the old one, give or take one pixel.
    auto half =
        reduced(r, picture(from.w, from.h, [&](int x, int) { return x < from.w / 2 ? 0xffffffu : 0u; }), all);
    // Only the first row is summed, and one channel is enough for grey. From 768 to 400 columns,
    // 384 white ones should add up to 200; from 7 to 3, the 3 white ones to about 1.3.
    double white = 0;
    for (int x = 0; x < to.w; ++x) white += (half[x] & 0xff) / 255.0;
    EXPECT_NEAR(white, double(from.w / 2) * to.w / from.w, 1.0) << from.w << " -> " << to.w;
  }
}

TEST(Reduction, APartIsComputedAsInTheWhole) {
  const Size from{2304, 1728}, to{1920, 1440};
  Reduction r(from, to);
  std::mt19937 random(7);
  // Noise makes neighbouring pixels differ, so a part computed from a shifted position would not
  // match. The fixed seed keeps a failure repeatable.
  auto noise = picture(from.w, from.h, [&](int, int) { return uint32_t(random()) & 0xffffff; });
  auto whole = reduced(r, noise, {0, 0, to.w, to.h});
  // The first and the last pixel, a block in the middle and a line almost as wide as the picture:
  // rounding at the edges matters most for the small ones.
  for (Rect old : {Rect{0, 0, 1, 1}, Rect{300, 301, 37, 5}, Rect{2303, 1727, 1, 1}, Rect{5, 6, 2299, 1}}) {
    Rect part = r.affected(old);
    auto some = reduced(r, noise, part);
    for (int y = 0; y < to.h; ++y)
      for (int x = 0; x < to.w; ++x) {
        bool inside = x >= part.x && x < part.x + part.w && y >= part.y && y < part.y + part.h;
        size_t i = size_t(y) * to.w + x;
        // Inside the part the pixels equal those of the whole reduction; outside it the marker has
        // to survive, so apply() may not write beyond the part it was given.
        ASSERT_EQ(some[i], inside ? whole[i] : 0x123456u) << x << "," << y;
      }
    // Every new pixel that covers any of the old rectangle is in the part.
    EXPECT_LE(part.x * from.w, old.x * to.w);
    // Multiplied across to stay in whole numbers. The block from 300 to 337 ends at 337 * 1920 /
    // 2304 = 280.8 in the new picture, so the part has to reach at least 281.
    EXPECT_GE((part.x + part.w) * from.w, (old.x + old.w) * to.w);
    EXPECT_LE(part.y * from.h, old.y * to.h);
    EXPECT_GE((part.y + part.h) * from.h, (old.y + old.h) * to.h);
  }
}

// The picture taken as enlarged gives the same pixels as the enlarged
// picture itself, and its parts the same new pixels.
TEST(Reduction, AnEnlargedPictureNeedNotBeMade) {
  const Size from{768, 576};
  std::mt19937 random(11);
  auto noise = picture(from.w, from.h, [&](int, int) { return uint32_t(random()) & 0xffffff; });
  // The pair of 3 and 2304 x 1728 is the enlarged size itself, where nothing is reduced; scale 1
  // is the plain case without enlarging.
  for (auto [scale, to] :
       {std::pair{2, Size{1440, 1080}}, std::pair{2, Size{1170, 877}}, std::pair{3, Size{1800, 1350}},
        std::pair{3, Size{2304, 1728}}, std::pair{1, Size{400, 300}}}) {
    const Size big{from.w * scale, from.h * scale};
    // Each picture pixel becomes a block of scale x scale equal ones: at scale 3 the columns 0 to
    // 2 all read column 0.
    auto enlarged =
        picture(big.w, big.h, [&](int x, int y) { return noise[size_t(y / scale) * from.w + x / scale]; });
    // The first is fed the small picture and told the scale, the second the enlarged one.
    // reduced() takes the row length from from(), so for the first that has to be the small size.
    Reduction direct(from, to, scale), made(big, to);
    EXPECT_EQ(reduced(direct, noise, {0, 0, to.w, to.h}), reduced(made, enlarged, {0, 0, to.w, to.h}))
        << to.w;
    for (Rect old : {Rect{0, 0, 1, 1}, Rect{300, 301, 37, 5}, Rect{767, 575, 1, 1}}) {
      const Rect big_old{old.x * scale, old.y * scale, old.w * scale, old.h * scale};
      // The first takes the changed rectangle in small pixels, the second in enlarged ones; both
      // have to name the same new pixels, or partial updates would differ.
      EXPECT_EQ(direct.affected(old), made.affected(big_old)) << to.w << " " << old.x;
    }
  }
}

// --- The desktop's keys ---

TEST(DesktopKeys, OnlyTheirOwnKeysAreTheDesktops) {
  struct Case {
    SDL_Keycode sym;
    uint16_t mod;
    DesktopKey is;
  };
  // Enter belongs to the desktop only together with Alt; with Ctrl or alone it stays the game's,
  // and so does the Alt key by itself. Shift does not turn M into another key.
  for (Case c : {Case{SDLK_F11, 0, DesktopKey::Fullscreen},
                 Case{SDLK_RETURN, KMOD_LALT, DesktopKey::Fullscreen},
                 Case{SDLK_RETURN, KMOD_RALT, DesktopKey::Fullscreen},
                 Case{SDLK_KP_ENTER, KMOD_LALT, DesktopKey::Fullscreen},
                 Case{SDLK_m, 0, DesktopKey::Mute},
                 Case{SDLK_m, KMOD_SHIFT, DesktopKey::Mute},
                 Case{SDLK_MINUS, 0, DesktopKey::Quieter},
                 Case{SDLK_KP_MINUS, 0, DesktopKey::Quieter},
                 Case{SDLK_PLUS, 0, DesktopKey::Louder},
                 Case{SDLK_EQUALS, KMOD_SHIFT, DesktopKey::Louder},
                 Case{SDLK_KP_PLUS, 0, DesktopKey::Louder},
                 Case{SDLK_F12, 0, DesktopKey::Screenshot},
                 Case{SDLK_RETURN, 0, DesktopKey::None},
                 Case{SDLK_RETURN, KMOD_CTRL, DesktopKey::None},
                 Case{SDLK_LALT, KMOD_LALT, DesktopKey::None},
                 Case{SDLK_F10, 0, DesktopKey::None},
                 Case{SDLK_ESCAPE, 0, DesktopKey::None},
                 Case{SDLK_DOWN, 0, DesktopKey::None},
                 Case{SDLK_n, 0, DesktopKey::None},
                 Case{SDLK_SPACE, 0, DesktopKey::None},
                 Case{SDLK_KP_MULTIPLY, 0, DesktopKey::None}}) {
    EXPECT_EQ(desktopKeyOf(keysym(c.sym, c.mod)), c.is) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
  }
}

// --- The settings file ---

TEST(Settings, WhatIsWrittenIsReadBack) {
  Folder dir;
  // Neither deep nor er exists yet, so saving has to make the folders on the way.
  std::string path = dir / "deep/er/settings.ini";
  for (Settings s :
       {Settings{}, Settings{true, 0, false}, Settings{false, 7, true}, Settings{true, 10, true, true}}) {
    std::string why;
    ASSERT_TRUE(saveSettings(path, s, &why)) << why;
    std::string complaint;
    EXPECT_EQ(loadSettings(path, &complaint), s);
    EXPECT_EQ(complaint, "");
  }
  // The file now holds the last settings of the loop, which are the ones looked for here.
  std::string text = readFile(path);
  EXPECT_NE(text.find("fullscreen=true\nvolume=10\nmute=true\ninteger_scale=true\n"), std::string::npos)
      << text;
}

TEST(Settings, AMissingFileIsTheDefaultsWithoutAWord) {
  Folder dir;
  std::string complaint;
  EXPECT_EQ(loadSettings(dir / "none/settings.ini", &complaint), Settings{});
  EXPECT_EQ(complaint, "");
}

TEST(Settings, ABrokenFileIsTheDefaultsAndOneLine) {
  Folder dir;
  std::string path = dir / "settings.ini";
  // The length is given because the bytes contain zeros, at which a string made from the bare
  // literal would end.
  const std::string binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18);
  // One bad or missing value discards the whole file: where fullscreen=true is readable but volume
  // is 11, fullscreen is not kept either. The first three keys are required, and so is the section
  // line above them.
  for (const std::string& text :
       {std::string(), std::string("\n\n"), binary, std::string("[mofurican]\nfullscreen=true\nvolume=4\n"),
        std::string("[mofurican]\nfullscreen=maybe\nvolume=4\nmute=false\n"),
        std::string("[mofurican]\nfullscreen=true\nvolume=11\nmute=false\n"),
        std::string("[mofurican]\nfullscreen=true\nvolume=-1\nmute=false\n"),
        std::string("[mofurican]\nfullscreen=true\nvolume=4x\nmute=false\n"),
        std::string("[mofurican]\nfullscreen=true\nvolume=4\nmute=false\ninteger_scale=1x\n"),
        std::string("fullscreen=true\nvolume=4\nmute=false\n"), std::string(70000, 'a')}) {
    writeFile(path, text);
    std::string complaint;
    EXPECT_EQ(loadSettings(path, &complaint), Settings{}) << text.substr(0, 60);
    EXPECT_NE(complaint.find(path), std::string::npos);
    EXPECT_EQ(complaint.find('\n'), std::string::npos);
  }
  // Unknown keys and comments are let be; a file from before integer_scale
  // keeps whole numbers off.
  writeFile(path, "# mine\n[mofurican]\nfullscreen=true\nvolume=4\nmute=false\nlater=1\n[other]\nx=y\n");
  std::string complaint;
  // integer_scale is absent and stays false, while the values before the unknown key and the
  // foreign section are taken over.
  EXPECT_EQ(loadSettings(path, &complaint), (Settings{true, 4, false}));
  EXPECT_EQ(complaint, "");
}

TEST(Settings, AFileThatCannotBeReadIsTheDefaultsAndOneLine) {
  Folder dir;
  fs::create_directories(dir / "a folder/settings.ini");
  // Opening a fifo for reading waits for a writer, and none comes. The loader has to refuse it
  // without waiting, or the test hangs here.
  ASSERT_EQ(mkfifo((dir / "fifo.ini").c_str(), 0644), 0);
  writeFile(dir / "locked.ini", "[mofurican]\nfullscreen=true\nvolume=4\nmute=false\n");
  fs::permissions(dir / "locked.ini", fs::perms::none);
  std::vector<std::string> paths = {dir / "a folder/settings.ini", dir / "fifo.ini"};
  if (geteuid() != 0) paths.push_back(dir / "locked.ini");  // root reads it all the same
  for (const std::string& path : paths) {
    std::string complaint;
    EXPECT_EQ(loadSettings(path, &complaint), Settings{}) << path;
    EXPECT_NE(complaint.find("not a readable file"), std::string::npos) << complaint;
  }
}

TEST(Settings, AFileOver64KBIsSaidToBeTooLarge) {
  Folder dir;
  // The settings in front are complete and the rest is one long remark, so the size is the only
  // reason to turn the file down.
  writeFile(dir / "settings.ini",
            "[mofurican]\nfullscreen=true\nvolume=4\nmute=false\n#" + std::string(70000, 'a'));
  std::string complaint;
  EXPECT_EQ(loadSettings(dir / "settings.ini", &complaint), Settings{});
  EXPECT_NE(complaint.find("larger than 64 KB"), std::string::npos) << complaint;
}

// Settings kept in a folder of the player's own, linked into place: the
// link stays, its file is written with the mode the player gave it.
TEST(Settings, ALinkStaysALinkToAFileThatKeepsItsMode) {
  Folder dir;
  fs::create_directories(dir / "dotfiles");
  fs::create_directories(dir / "config");
  writeFile(dir / "dotfiles/mofurican.ini", "");
  fs::permissions(dir / "dotfiles/mofurican.ini", fs::perms::owner_read | fs::perms::owner_write);
  // A relative target is resolved from the link's own folder, config, and not from the working
  // directory.
  fs::create_symlink("../dotfiles/mofurican.ini", dir / "config/settings.ini");
  fs::create_symlink("../dotfiles/later.ini", dir / "config/later.ini");  // its file not there yet
  std::string why, complaint;
  for (const char* name : {"config/settings.ini", "config/later.ini"}) {
    // Saving has to follow the link first. A new file moved onto the link's own name would replace
    // the link and leave the file in dotfiles as it was.
    ASSERT_TRUE(saveSettings(dir / name, Settings{true, 2, true}, &why)) << why;
    EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
    EXPECT_EQ(loadSettings(dir / name, &complaint), (Settings{true, 2, true})) << name;
  }
  EXPECT_EQ(fs::status(dir / "dotfiles/mofurican.ini").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  // symlink_status does not follow links, so this says that later.ini itself has been made as a
  // plain file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "dotfiles/later.ini")));
}

TEST(Settings, AFolderThatCannotBeWrittenSaysWhyAndKeepsTheOldFile) {
  Folder dir;
  // A plain file where the path needs a folder: this fails for root too, so it can come before the
  // check for root.
  writeFile(dir / "file", "");
  std::string why;
  EXPECT_FALSE(saveSettings(dir / "file/mofurican/settings.ini", Settings{}, &why));
  EXPECT_NE(why, "");
  if (geteuid() == 0) return;  // root writes anywhere
  std::string path = dir / "ro/settings.ini";
  ASSERT_TRUE(saveSettings(path, Settings{true, 3, false}, &why));
  // Without the write bit no file can be created or replaced in the folder, while the old one can
  // still be reached and read.
  fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(saveSettings(path, Settings{false, 5, true}, &why));
  std::string complaint;
  EXPECT_EQ(loadSettings(path, &complaint), (Settings{true, 3, false}));
  // Given back so that the destructor of Folder can remove what is inside.
  fs::permissions(dir / "ro", fs::perms::owner_all);
}

// A writer killed at any moment leaves the old file or the new one.
TEST(Settings, AKillInTheMiddleOfWritingNeverLeavesABrokenFile) {
  Folder dir;
  std::string path = dir / "settings.ini", why;
  // A whole file is there before the first writer starts, so even a child killed before its first
  // write leaves something readable.
  ASSERT_TRUE(saveSettings(path, Settings{}, &why));
  std::mt19937 rng(7);
  for (int round = 0; round < 40; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop, so it cannot run on into the rest of the tests. Its
      // volumes go round from 0 to 10, all valid; a complaint can therefore only come from a
      // damaged file.
      for (int i = 0;; ++i) saveSettings(path, Settings{i % 2 == 0, i % 11, i % 3 == 0}, &why);
    }
    // Between 200 and 3199 microseconds, so that the kills fall on different moments of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(200 + rng() % 3000));
    kill(child, SIGKILL);
    // Besides clearing away the child, this makes sure that it is gone and writes no more when the
    // file is read.
    waitpid(child, nullptr, 0);
    std::string complaint;
    loadSettings(path, &complaint);
    ASSERT_EQ(complaint, "") << "round " << round << ": " << readFile(path);
  }
}

// --- Screenshots ---

TEST(Screenshot, NamedByDateAndTimeAndNeverOverAnother) {
  std::tm t{};
  // tm counts years from 1900 and months from 0, so 11 is December. In the names below, number 1
  // adds nothing and 3 adds -3.
  t.tm_year = 2026 - 1900, t.tm_mon = 11, t.tm_mday = 24, t.tm_hour = 9, t.tm_min = 5, t.tm_sec = 7;
  EXPECT_EQ(screenshotName(t, 1), "mofurican-2026-12-24-090507.png");
  EXPECT_EQ(screenshotName(t, 3), "mofurican-2026-12-24-090507-3.png");

  Folder dir;
  Surface screen(768, 576);
  screen.setPixel(10, 20, 0x336699);
  // Both shots get the same second, so their plain names collide and the second one has to find
  // another.
  std::time_t now = std::time(nullptr);
  ShotOutcome first = saveScreenshot(screen, dir.path, now, &writePng);
  ShotOutcome second = saveScreenshot(screen, dir.path, now, &writePng);
  ASSERT_TRUE(first.saved && second.saved) << first.line << " / " << second.line;
  EXPECT_NE(first.line, second.line);
  std::vector<fs::path> files(fs::directory_iterator(dir.path), {});
  ASSERT_EQ(files.size(), 2u);
  for (const fs::path& f : files) {
    // npos is the largest size_t and the sum wraps round. Two misses give 2 * npos; one miss and
    // one hit at position p give p - 1, so the check holds as soon as either line names the file.
    EXPECT_NE(first.line.find(f.filename().string()) + second.line.find(f.filename().string()),
              2 * std::string::npos);
    png_image image{};
    // libpng wants the structure zeroed and its version set before reading begins.
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, f.c_str()));
    // Asking for RGB makes libpng convert whatever the file holds to three bytes a pixel, which
    // the size and the offset below count on.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> px(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, px.data(), 0, nullptr));
    EXPECT_EQ(image.width, 768u);
    EXPECT_EQ(image.height, 576u);
    // Row 20, column 10: (20 * 768 + 10) * 3 = 46110, the red byte of the pixel set above.
    size_t at = (20 * 768 + 10) * 3;
    EXPECT_EQ(px[at] << 16 | px[at + 1] << 8 | px[at + 2], 0x336699);
  }
}

TEST(Screenshot, AFolderThatCannotBeWrittenIsOneLineAndNoFile) {
  Folder dir;
  writeFile(dir / "file", "");
  Surface screen(768, 576);
  ShotOutcome shot = saveScreenshot(screen, dir / "file", std::time(nullptr), &writePng);
  EXPECT_FALSE(shot.saved);
  EXPECT_NE(shot.line.find("cannot save the screenshot in " + dir / "file"), std::string::npos) << shot.line;
  EXPECT_EQ(shot.line.find('\n'), std::string::npos);

  // A writer that reports failure after the file has been opened; the file begun for it has to be
  // removed again.
  ShotOutcome failing = saveScreenshot(screen, dir.path, std::time(nullptr),
                                       [](std::ostream&, const Surface&) { return false; });
  EXPECT_FALSE(failing.saved);
  // The one entry left is the plain file made at the start.
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(dir.path), {}).size(), 1u)
      << "a broken file was left";
}

// A disk that fills up while the file is written: the system's reason is
// said (here the file size limit stands in for a full disk, ENOSPC), and no
// part of a file is left.
void shootIntoATinyDisk(const std::string& folder) {
  // Runs in the child process of EXPECT_EXIT and never returns: the limit set here holds for the
  // whole process and would break the writes of later tests.
  Surface screen(768, 576);
  // The product wraps round in 32 bits and scatters the colours of the top row, so that the PNG
  // cannot shrink below the 512 bytes allowed.
  for (int x = 0; x < 768; ++x) screen.setPixel(x, 0, uint32_t(x) * 2654435761u);  // no tiny PNG
  // By default this signal kills the process at the limit. Ignored, it lets the write fail with an
  // error that can be reported.
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit small{512, 512};
  setrlimit(RLIMIT_FSIZE, &small);
  ShotOutcome shot = saveScreenshot(screen, folder, std::time(nullptr), &writePng);
  // EXPECT_EXIT matches its pattern against what the child writes to stderr, so the line has to be
  // printed there.
  std::fprintf(stderr, "%s\n", shot.line.c_str());
  // 0 means not saved and nothing left behind, 1 that the shot was saved after all, 2 that part of
  // a file remained.
  std::exit(shot.saved ? 1 : std::filesystem::is_empty(folder) ? 0 : 2);
}

TEST(Screenshot, AWriteThatRunsOutOfRoomSaysWhy) {
  Folder dir;
  EXPECT_EXIT(shootIntoATinyDisk(dir.path), testing::ExitedWithCode(0),
              "cannot save the screenshot in .*\\(File too large\\); the game goes on");
}

// --- The real platform ---

using RealDesktop = test::OnDummyDrivers;

TEST_F(RealDesktop, TheDesktopsKeysNeverReachTheGameAndEveryOtherKeyDoes) {
  DesktopPlatform pf;
  // F11 comes twice here and Alt+Enter twice below, which brings the window back to where it
  // began; the single M leaves the sound muted.
  for (SDL_Keycode sym : {SDLK_F11, SDLK_F11, SDLK_m, SDLK_MINUS, SDLK_KP_MINUS, SDLK_PLUS, SDLK_EQUALS,
                          SDLK_KP_PLUS, SDLK_F12})
    pushKey(sym);
  pushKey(SDLK_MINUS, KMOD_NONE, true);  // held down
  pushKey(SDLK_RETURN, KMOD_LALT);
  pushKey(SDLK_RETURN, KMOD_LALT);
  pushKey(SDLK_RETURN);
  pushKey(SDLK_LALT, KMOD_LALT);
  pushKey(SDLK_F10);
  pushKey(SDLK_n);
  pushKey(SDLK_DOWN);
  std::vector<InputEvent> got = drain(pf);
  ASSERT_EQ(got.size(), 5u);
  // The events arrive in the order pushed: Enter without Alt as 13, Alt alone as 18, F10 as 121,
  // and the small n as a capital letter.
  EXPECT_EQ(got[0].key, 13);
  EXPECT_EQ(got[1].key, 18);
  EXPECT_EQ(got[2].key, 121);
  EXPECT_EQ(got[3].key, 'N');
  EXPECT_EQ(got[4].key, KeyDown);
  EXPECT_FALSE(pf.window().fullscreen());  // four toggles
  EXPECT_EQ(pf.desktop().settings(), (Settings{false, 9, true}));
}

TEST_F(RealDesktop, FullscreenFillsTheScreenAndEveryClickCounts) {
  DesktopPlatform pf;
  Surface screen(768, 576);
  screen.trackChanges();
  // The corners are inclusive, so this covers the whole picture. 200, 100, 50 is c8, 64, 32 in
  // hexadecimal, the colour looked for below.
  fillBox(screen, 0, 0, 767, 575, Rgb{200, 100, 50});
  pf.attachScreen(screen);
  pushKey(SDLK_F11);
  // Draining also lets the platform act on F11; before that the window has not changed yet.
  EXPECT_TRUE(drain(pf).empty());
  ASSERT_TRUE(pf.window().fullscreen());
  // The dummy driver's desktop is 1024 x 768: the picture, doubled and
  // brought down to 1024 x 768, fills it.
  SDL_Window* w = pf.sdlWindow();
  EXPECT_EQ(shown(w, 0, 0), 0xc86432u);
  EXPECT_EQ(shown(w, 1023, 767), 0xc86432u);
  // In fullscreen this point lies on the picture. In the window the same point falls into the
  // border, 16 wide and 12 high, and gives no event.
  pushClick(3, 3);
  pushClick(500, 400);
  EXPECT_EQ(drain(pf).size(), 2u);

  pushKey(SDLK_F11);
  drain(pf);
  int ww = 0, wh = 0;
  SDL_GetWindowSize(w, &ww, &wh);
  EXPECT_EQ(ww, 800);
  EXPECT_EQ(wh, 600);
  pushClick(3, 3);
  EXPECT_TRUE(drain(pf).empty());
  // The first pixel inside the border, where the picture's own 0,0 is shown at scale 1.
  EXPECT_EQ(shown(w, 16, 12), 0xc86432u);
}

TEST_F(RealDesktop, AfterAGameOverTheDesktopsKeysDoNotEndTheProgramAndAnyOtherKeyDoes) {
  DesktopPlatform pf;
  std::unique_ptr<TextRenderer> text = TextRenderer::open();
  ReadyGame game(pf, *text, {{}, 0.5});
  game.g.st.Mode = ModeGameOver;
  // The platform takes these for itself. F11 and M come in pairs, so window and sound end as they
  // began.
  for (SDL_Keycode sym : {SDLK_F12, SDLK_m, SDLK_MINUS, SDLK_PLUS, SDLK_F11, SDLK_F11, SDLK_m}) pushKey(sym);
  pushKey(SDLK_SPACE);
  pushKey(SDLK_DOWN);  // never handled: the program has ended
  int handled = 0;
  // Stands between the loop and the app: everything is passed on unchanged, and inputs are counted
  // on the way through.
  struct Counting : Handlers {
    App& app;
    int& n;
    Counting(App& a, int& count) : app(a), n(count) {}
    void onTimer(int i) override { app.onTimer(i); }
    void onInput(const InputEvent& ev) override {
      ++n;
      app.onInput(ev);
    }
    void onQuitRequest() override { app.onQuitRequest(); }
  } counting(game.app, handled);
  // Returns once the end has been requested, here by the space key, so the key pushed after it
  // stays in the queue.
  game.loop.run(counting);
  EXPECT_TRUE(pf.endRequested());
  EXPECT_EQ(handled, 1);
}

}  // namespace
}  // namespace mof
