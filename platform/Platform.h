#pragma once
// What the game needs from the machine: time, timers, input, the screen and
// the sound devices. The game loop (EventLoop) drives a Platform; the real one
// lives in platform/sdl, the scripted one in platform/headless.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Surface.h"

namespace mof {

// Key codes the game reads.
enum KeyCode : int { KeyEsc = 27, KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40, KeySpace = 32 };

// Pointer: a press of the mouse or a touch at pixel (x, y) of the visible
// surface (outside it in fullscreen, beside the picture); it reaches the
// rules only as the keys or the click it stands for.
struct InputEvent {
  enum class Kind { Key, Click, Pointer } kind = Kind::Key;
  int key = 0;       // for Kind::Key
  int x = 0, y = 0;  // for Kind::Pointer
};

// Thrown out of a wait when the window system asks the program to end
// (close button, SIGINT, SIGTERM). The loop catches it and ends the game
// the way a click does.
struct QuitRequested {};

// Plays one sound effect at a time; a new one cuts off the old.
class EffectPlayer {
 public:
  virtual ~EffectPlayer() = default;
  // path: program folder + "se/" + "seN" (no extension). Empty path: stop.
  virtual void play(const std::string& path) = 0;
  // Reads the effect at path ahead, so that playing it reads no file.
  virtual void prepare(const std::string&) {}
};

// The six media commands of the background music ("open ... alias bgm",
// "play bgm", "stop bgm", "seek bgm to start", "close bgm",
// "status bgm mode"). A reply, when asked for, is written to *reply.
class MediaCommands {
 public:
  virtual ~MediaCommands() = default;
  virtual void send(std::string_view command, std::string* reply) = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Milliseconds since some fixed moment; wraps after 2^32.
  virtual uint32_t ticks() = 0;

  // Sleeps until ticks() has moved more than ms past start, without handing
  // out any event; input that arrives meanwhile is queued. Presents first.
  virtual void waitPast(uint32_t start, uint32_t ms) = 0;

  // Presents, then waits until an input arrives or ticks() reaches
  // deadline (nullopt: no deadline). Returns the input, if any.
  virtual std::optional<InputEvent> nextInput(std::optional<uint32_t> deadline) = 0;

  // Shows what changed on the visible surface since the last present.
  virtual void present() = 0;

  // The visible surface; set once, before the first present.
  virtual void attachScreen(Surface& screen) = 0;
  // Whether the game's surfaces need their pixels: not when nothing is
  // ever shown or saved.
  virtual Pixels pixels() const { return Pixels::Kept; }

  virtual EffectPlayer& effects() = 0;
  virtual MediaCommands& media() = 0;

  // The folder that holds the program, ending in '/'.
  virtual std::string programFolder() = 0;

  // True when no input will ever come again (a scripted run that is over).
  virtual bool outOfInput() const { return false; }

  // The message window's two lines, just drawn: a page keeps them as text.
  virtual void said(const std::array<std::string, 2>&) {}

  // Whether a press of the pointer that plays nothing may end the game:
  // the page asks the player first, the desktop does not.
  virtual bool confirmEnd() { return true; }

  // Program end requested by the game; the loop stops after the handler.
  void requestEnd() { endRequested_ = true; }
  bool endRequested() const { return endRequested_; }

 private:
  bool endRequested_ = false;
};

}  // namespace mof
