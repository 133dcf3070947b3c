/*
 * Two atomic flags join the signal handler to the game: asking arms the gentle stop, asked records
 * it. Any other stop signal restores the default action and is raised again, so the process ends
 * by that signal.
 */
#include "platform/posix/StopSignals.h"

#include <atomic>
#include <csignal>

namespace mof {
namespace {

std::atomic<bool> asking{false}, asked{false};
// A handler may interrupt any code, so it must not wait on a lock.
static_assert(std::atomic<bool>::is_always_lock_free);

void endNow(int sig) {
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigaction(sig, &plain, nullptr);
  raise(sig);
}

void onStop(int sig) {
  if (asking && !asked.exchange(true)) return;
  endNow(sig);
}

void handle(int sig, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, nullptr);
}

}  // namespace

void guardSignals() {
  handle(SIGPIPE, SIG_IGN);
  handle(SIGINT, onStop);
  handle(SIGTERM, onStop);
}

void stopSignalsAskToEnd() { asking = true; }

bool stopAsked() { return asked; }

}  // namespace mof
