#pragma once
// Background music and sound effects.
#include <string>

#include "platform/Platform.h"

namespace mof {

// The thirteen sound effects, named by what they sound in the game.
enum Effect : int {
  SeCursor = 1,  // the cursor moves; each step of the ending
  SeDone = 2,    // the title board; a card played
  SeCoins = 3,   // buying feed or horoi, paying salary
  SeTraining = 4,
  SePlink = 5,    // an egg bought; stamina coming back
  SeWornOut = 6,  // worn out; no room for more eggs
  SeArrival = 7,  // a waiting face arrives; feeding duty
  SeWarming = 8,
  SeHatch = 9,
  SeArmour = 10,
  SeGlints = 11,  // the day's first face arrives; paying the bonus
  SeChord = 12,   // never asked for by the game
  SeSale = 13,
};

// The three music commands of PlayM.
enum MusicCommand : int { MusicPlay = 0, MusicStop = 1, MusicRewind = 2 };

// Effects and music are files of the program folder appPath.
void Play(Platform& pf, const std::string& appPath, int PA);
// Has every effect read ahead, once, at start-up.
void PrepareEffects(Platform& pf, const std::string& appPath);
void StopAllEffects(Platform& pf);
// M: the music. Open music file PA.
void OpenM(Platform& pf, const std::string& appPath, int PA);
// M: the music. Music command PA.
void PlayM(Platform& pf, int PA);
// M: the music. Close it.
void CloseM(Platform& pf);
// M 状態: the music's state, played again from its start once it has ended.
void Mjyoutai(Platform& pf);

}  // namespace mof
