/*
 * Sizes each surface from the picture table without decoding its picture.
 */
#include "pictures/PictureTable.h"

namespace mof {

void sizePictures(Pictures& pic) {
  eachPicture(pic, [](Surface& s, const std::string&, bool, int w, int h) { s.resize(w, h, Pixels::None); });
}

}  // namespace mof
