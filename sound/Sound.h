#pragma once
// Background music and sound effects.
#include "platform/Platform.h"
#include "state/GameState.h"

namespace mof {

void Play(const GameState& st, Platform& pf, int PA);
void StopAllEffects(Platform& pf);
void OpenM(const GameState& st, Platform& pf, int PA);
void PlayM(Platform& pf, int PA);
void CloseM(Platform& pf);
void Mjyoutai(Platform& pf);

}  // namespace mof
