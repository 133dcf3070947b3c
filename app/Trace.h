#pragma once
// The trace of a game, one JSON line per moment: the office screen complete
// ("start"), then one line after each input has been handled.
#include <functional>
#include <ostream>
#include <string_view>

#include "app/App.h"
#include "platform/InputLetters.h"

namespace mof {

void writeTraceLine(std::ostream& out, const Game& g, std::string_view event);

// The game's handlers, with a trace line after each input and a call of
// onOfficeReady once the office screen is complete.
class TracedApp : public Handlers {
 public:
  TracedApp(App& app, const Game& g, std::ostream* trace) : app_(app), g_(g), trace_(trace) {}
  std::function<void()> onOfficeReady;

  void onTimer(int index) override;
  void onInput(const InputEvent& ev) override;
  void onQuitRequest() override { app_.onQuitRequest(); }

 private:
  App& app_;
  const Game& g_;
  std::ostream* trace_;
  bool started_ = false;
};

}  // namespace mof
