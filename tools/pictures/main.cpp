// mofurican-pictures: decodes the built-in pictures once, at build time, into
// a C++ source of plain pixels that defines loadPictures() for a build
// without a PNG library (the web page), for every language.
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
// them on `field`.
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

bool same(const Surface& a, const Surface& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

// Each surface of pic, by name and field; with `base`, only those that
// differ from it.
void writePictures(std::ostream& out, std::ostream& fills, const std::string& prefix, const Pictures& pic,
                   const Pictures* base) {
  auto one = [&](const std::string& name, const std::string& field, const Surface& s, const Surface& b) {
    if (!base || !same(s, b)) writeSurface(out, fills, prefix + name, field, s);
  };
  const Pictures& b = base ? *base : pic;
  one("Chip", "Chip", pic.Chip, b.Chip);
  for (size_t k = 0; k < pic.FaceP.size(); ++k)
    one("Face" + std::to_string(k), "FaceP[" + std::to_string(k) + "]", pic.FaceP[k], b.FaceP[k]);
  for (size_t k = 0; k < pic.MeiraiP.size(); ++k)
    one("Plate" + std::to_string(k), "MeiraiP[" + std::to_string(k) + "]", pic.MeiraiP[k], b.MeiraiP[k]);
  one("Kanban", "KanbanP", pic.KanbanP, b.KanbanP);
  one("Rogo", "RogoP", pic.RogoP, b.RogoP);
}

// The Japanese pictures, then for each other language the pictures of its
// own (the card plates and the title board with its words).
void writeAll(std::ostream& out) {
  Pictures japanese;
  loadPictures(japanese, kJapanese);
  std::ostringstream fills;
  out << "// Made by mofurican-pictures: do not edit.\n#include \"pictures/Pictures.h\"\n\n"
         "namespace mof {\n\nnamespace {\n\n";
  writePictures(out, fills, "kJa", japanese, nullptr);
  for (const Language& language : languages()) {
    if (language.japanese()) continue;
    Pictures own;
    loadPictures(own, language);
    std::ostringstream languageFills;
    writePictures(out, languageFills, "k_" + std::string(language.code) + "_", own, &japanese);
    fills << "  if (language.code == \"" << language.code << "\") {\n" << languageFills.str() << "  }\n";
  }
  out << "\nvoid fill(Surface& s, int w, int h, const uint32_t* px) {\n"
         "  s.resize(w, h);\n"
         "  for (int y = 0; y < h; ++y)\n"
         "    for (int x = 0; x < w; ++x) s.row(y)[x] = px[y * w + x];\n"
         "}\n\n}  // namespace\n\nvoid loadPictures(Pictures& pic, Language language) {\n"
      << fills.str() << "}\n\n}  // namespace mof\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: mofurican-pictures OUT.cpp\n";
    return 2;
  }
  try {
    std::ostringstream text;
    writeAll(text);
    std::ofstream out(argv[1], std::ios::binary);
    if (!(out << text.str())) throw std::runtime_error(std::string("cannot write ") + argv[1]);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "mofurican-pictures: " << e.what() << '\n';
    return 1;
  }
}
