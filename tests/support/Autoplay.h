#pragma once
// Whole games played by a program: the careful player, keys at random, and
// the handlers that hand the game the player's next key.
#include <functional>
#include <random>

#include "app/App.h"
#include "platform/EventLoop.h"

namespace mof::test {

// The careful player's key: towards the most useful card left (selling
// when there is something to sell, feed and eggs when they run low, the plan
// when the cheerful seller writes it, never more horoi), Down on it; Down
// through the ending and after a game over.
int carefulKey(const GameState& st);

// Keys weighted towards Down, Left and Right, with some Up and space; no Esc
// and no click, so that only the rules end a game.
int randomKey(std::mt19937& keys);

// The game's handlers for a player that always has a key ready: once the
// office screen is complete, onOfficeReady and then next are called, and
// next again after every handled input. Without next the player sits idle.
class Autoplay : public Handlers {
 public:
  Autoplay(App& app, std::function<void()> next) : app_(app), next_(std::move(next)) {}
  std::function<void()> onOfficeReady;

  void onTimer(int index) override;
  void onInput(const InputEvent& ev) override;
  void onQuitRequest() override { app_.onQuitRequest(); }
  bool started() const { return started_; }
  int inputs = 0;

 private:
  App& app_;
  std::function<void()> next_;
  bool started_ = false;
};

}  // namespace mof::test
