/*
 * Fills the picture set by walking the table of names and sizes and decoding each embedded PNG
 * onto its surface. Pictures with words are first mapped to the name for the language. A picture
 * that is missing, broken or of the wrong size ends the walk with an exception, so later ones are
 * not loaded.
 */
#include "pictures/Pictures.h"

#include <png.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "assets/pictures/EmbeddedPictures.h"
#include "pictures/PictureTable.h"

namespace mof {

namespace {

// Decodes the embedded PNG `name` onto `s`, which becomes w x h.
void decodePicture(Surface& s, const std::string& name, int w, int h) {
  const std::span<const uint8_t> bytes = embeddedPicture(name);
  png_image im{};
  im.version = PNG_IMAGE_VERSION;
  if (bytes.empty() || !png_image_begin_read_from_memory(&im, bytes.data(), bytes.size()))
    throw std::runtime_error("built-in picture " + name + " cannot be read");
  // A mismatch is refused before the pixel buffer is made. Giving up between libpng's two reading
  // steps means freeing the image here; a failed or finished read frees it by itself.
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
std::string wordsIn(const std::string& name, Language language) {
  // Japanese pictures have the bare name, the others a suffix, as in "kanban-en".
  if (language.japanese()) return name;
  const std::string own = name + "-" + std::string(language.code);
  return embeddedPicture(own).empty() ? name + "-" + std::string(kEnglish.code) : own;
}

}  // namespace

void loadPictures(Pictures& pic, Language language) {
  eachPicture(pic, [&](Surface& s, const std::string& name, bool withWords, int w, int h) {
    decodePicture(s, withWords ? wordsIn(name, language) : name, w, h);
  });
}

}  // namespace mof
