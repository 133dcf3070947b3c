#pragma once
// Every built-in picture with its embedded name and size.
#include <string>

#include "pictures/Pictures.h"

namespace mof {

// Calls f(surface, name, withWords, w, h) for every picture; withWords: the
// picture has words, and a version of its own in each language.
template <class F>
void eachPicture(Pictures& pic, F&& f) {
  f(pic.Chip, "chip", false, 192, 192);
  for (size_t k = 0; k < pic.FaceP.size(); ++k) f(pic.FaceP[k], "face" + std::to_string(k), false, 96, 96);
  for (size_t k = 0; k < pic.MeiraiP.size(); ++k)
    f(pic.MeiraiP[k], "plate" + std::to_string(k), true, 90, 30);
  f(pic.KanbanP, "kanban", true, 320, 96);
  f(pic.RogoP, "rogo", false, 64, 64);
}

}  // namespace mof
