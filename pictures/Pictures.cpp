#include "pictures/Pictures.h"

#include <png.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "assets/pictures/EmbeddedPictures.h"

namespace mof {

namespace {

// Decodes the embedded PNG `name` onto `s`, which becomes w x h.
void decodePicture(Surface& s, const std::string& name, int w, int h) {
  const std::span<const uint8_t> bytes = embeddedPicture(name);
  png_image im{};
  im.version = PNG_IMAGE_VERSION;
  if (bytes.empty() || !png_image_begin_read_from_memory(&im, bytes.data(), bytes.size()))
    throw std::runtime_error("built-in picture " + name + " cannot be read");
  if (int(im.width) != w || int(im.height) != h) {
    png_image_free(&im);
    throw std::runtime_error("built-in picture " + name + " has the wrong size");
  }
  im.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(size_t(w) * h * 3);
  if (!png_image_finish_read(&im, nullptr, rgb.data(), 0, nullptr))
    throw std::runtime_error("built-in picture " + name + " cannot be decoded: " + im.message);
  s.resize(w, h);
  const uint8_t* p = rgb.data();
  for (int y = 0; y < h; ++y) {
    uint32_t* row = s.row(y);
    for (int x = 0; x < w; ++x, p += 3) row[x] = Rgb{p[0], p[1], p[2]}.packed();
  }
}

// The name of a picture with words, in a language.
std::string withWords(const std::string& name, Language language) {
  if (language.japanese()) return name;
  const std::string own = name + "-" + std::string(language.code);
  return embeddedPicture(own).empty() ? name + "-" + std::string(kEnglish.code) : own;
}

// Calls f(surface, name, w, h) for every picture, named as embedded.
template <class F>
void eachPicture(Pictures& pic, Language language, F&& f) {
  f(pic.Chip, "chip", 192, 192);
  for (size_t k = 0; k < pic.FaceP.size(); ++k) f(pic.FaceP[k], "face" + std::to_string(k), 96, 96);
  for (size_t k = 0; k < pic.MeiraiP.size(); ++k)
    f(pic.MeiraiP[k], withWords("plate" + std::to_string(k), language), 90, 30);
  f(pic.KanbanP, withWords("kanban", language), 320, 96);
  f(pic.RogoP, "rogo", 64, 64);
}

}  // namespace

void loadPictures(Pictures& pic, Language language) { eachPicture(pic, language, decodePicture); }

void sizePictures(Pictures& pic) {
  eachPicture(pic, kJapanese,
              [](Surface& s, const std::string&, int w, int h) { s.resize(w, h, Pixels::None); });
}

}  // namespace mof
