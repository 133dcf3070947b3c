// mofurican-pictures: decodes the built-in pictures once, at build time, into
// a C++ source of plain pixels that defines loadPictures() for a build
// without a PNG library (the web page).
//
//   mofurican-pictures OUT.cpp
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "pictures/Pictures.h"

namespace {

using namespace mof;

// The pixels of s as an array named `name`; fills gets the line that puts
// them back on `field`.
void writeSurface(std::ostream& out, std::ostream& fills, const std::string& name, const std::string& field,
                  const Surface& s) {
  out << "const uint32_t " << name << "[] = {";
  for (int y = 0; y < s.height(); ++y) {
    out << "\n   ";
    for (int x = 0; x < s.width(); ++x) out << " 0x" << std::hex << s.pixel(x, y) << std::dec << ',';
  }
  out << "\n};\n";
  fills << "  fill(pic." << field << ", " << s.width() << ", " << s.height() << ", " << name << ");\n";
}

void writeAll(std::ostream& out, const Pictures& pic) {
  std::ostringstream fills;
  out << "// Made by mofurican-pictures: do not edit.\n#include \"pictures/Pictures.h\"\n\n"
         "namespace mof {\n\nnamespace {\n\n";
  writeSurface(out, fills, "kChip", "Chip", pic.Chip);
  for (size_t k = 0; k < pic.FaceP.size(); ++k)
    writeSurface(out, fills, "kFace" + std::to_string(k), "FaceP[" + std::to_string(k) + "]", pic.FaceP[k]);
  for (size_t k = 0; k < pic.MeiraiP.size(); ++k)
    writeSurface(out, fills, "kPlate" + std::to_string(k), "MeiraiP[" + std::to_string(k) + "]",
                 pic.MeiraiP[k]);
  writeSurface(out, fills, "kKanban", "KanbanP", pic.KanbanP);
  writeSurface(out, fills, "kRogo", "RogoP", pic.RogoP);
  out << "\nvoid fill(Surface& s, int w, int h, const uint32_t* px) {\n"
         "  s.resize(w, h);\n"
         "  for (int y = 0; y < h; ++y)\n"
         "    for (int x = 0; x < w; ++x) s.row(y)[x] = px[y * w + x];\n"
         "}\n\n}  // namespace\n\nvoid loadPictures(Pictures& pic) {\n"
      << fills.str() << "}\n\n}  // namespace mof\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: mofurican-pictures OUT.cpp\n";
    return 2;
  }
  try {
    Pictures pic;
    loadPictures(pic);
    std::ostringstream text;
    writeAll(text, pic);
    std::ofstream out(argv[1], std::ios::binary);
    if (!(out << text.str())) throw std::runtime_error(std::string("cannot write ") + argv[1]);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "mofurican-pictures: " << e.what() << '\n';
    return 1;
  }
}
