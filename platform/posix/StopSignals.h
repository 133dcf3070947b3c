#pragma once
// SIGINT and SIGTERM, from the program's first instruction. Until the game
// is under way either ends the program at once, so that a display, a sound
// server or a font that never answers cannot hold it; afterwards the first
// asks the game to end (it closes the music and the audio device itself)
// and a second ends the program at once. SIGPIPE is ignored: a closed
// stderr or pipe only loses what is written to it.
namespace mof {

// Call first thing in main.
void guardSignals();
// The game is under way: from now on the first stop signal asks it to end.
void stopSignalsAskToEnd();
// True once a stop signal has asked the game to end.
bool stopAsked();

}  // namespace mof
