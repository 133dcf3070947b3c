#pragma once
// Load values of the whole game state.
#include <functional>
#include <string>

#include "state/GameState.h"
#include "state/Random.h"

namespace mof {

// framePictures runs at the moment the pictures get their frames (after the
// colours are set). appPath is the program's folder.
// 変数初期化: the variables' first values.
void HenSyoki(GameState& st, Random& rng, const std::string& appPath,
              const std::function<void()>& framePictures);
// 従業員の能力: the employees' skills, the roster.
void Jnouryoku(GameState& st);

}  // namespace mof
