/*
 * Builds the window title from the watch state: a live game gets the bare title; otherwise the
 * record's end outranks the pause, and the pause outranks the speed.
 */
#include "desktop/WatchTitle.h"

#include <array>

#include "lang/Texts.h"

namespace mof {

std::string watchTitle(Language language, const WatchState& state) {
  std::string title(label(language, Label::WindowTitle));
  if (state.live) return title;
  std::string what;
  if (state.atEnd) {
    what = label(language, Label::WatchEnd);
  } else if (state.paused) {
    what = label(language, Label::WatchPaused);
  } else {
    what = withFigures(label(language, Label::WatchSpeed), std::array{state.speed});
  }
  return title + " — " + what;
}

}  // namespace mof
