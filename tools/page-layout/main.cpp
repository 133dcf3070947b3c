// Writes the size of the game's picture, from the game's one layout, as a
// script the page loads before its own.
#include <cstdio>
#include <fstream>

#include "base/Layout.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mofurican-page-layout FILE.js\n");
    return 2;
  }
  std::ofstream out(argv[1]);
  out << "// The game's picture, written by the build from base/Layout.h.\n"
      << "'use strict';\n\n"
      << "const SCREEN_W = " << mof::kScreenW << ", SCREEN_H = " << mof::kScreenH << ";\n";
  out.close();
  if (!out) {
    std::fprintf(stderr, "mofurican-page-layout: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
