/*
 * Sets the title through SDL, then on X11 replaces both name properties with the same UTF-8 bytes.
 * SDL's call has to come first, or it would overwrite them.
 */
#include "platform/sdl/WindowTitle.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace mof {

void setWindowTitle(SDL_Window* window, const std::string& title) {
  SDL_SetWindowTitle(window, title.c_str());
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  ::Display* display = info.info.x11.display;
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const auto* bytes = reinterpret_cast<const unsigned char*>(title.data());
  for (Atom name : {XInternAtom(display, "_NET_WM_NAME", False), Atom(XA_WM_NAME)})
    XChangeProperty(display, info.info.x11.window, name, utf8, 8, PropModeReplace, bytes, int(title.size()));
  // Xlib buffers requests; without this the title could change late.
  XFlush(display);
}

}  // namespace mof
