#pragma once
// The built-in pictures, decoded from the PNG files embedded at build time.
#include <array>

#include "base/Surface.h"
#include "lang/Language.h"

namespace mof {

struct Pictures {
  Surface Chip;
  std::array<Surface, 7> FaceP;
  std::array<Surface, 11> MeiraiP;  // 命令: orders, the card plates
  Surface KanbanP;                  // 看板: the title board
  Surface RogoP;                    // ロゴ: the logo
};

// Decodes the embedded pictures onto their surfaces: the card plates and the
// title board of the language, or the English ones if it has none.
void loadPictures(Pictures& pic, Language language = kJapanese);
// Gives the pictures their sizes but no pixels, for a game that draws nothing.
void sizePictures(Pictures& pic);

}  // namespace mof
