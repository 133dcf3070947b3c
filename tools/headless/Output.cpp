#include "tools/headless/Output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/Printable.h"
#include "platform/posix/ResolvedFile.h"

namespace mof {
namespace {

namespace fs = std::filesystem;

// Paths of temporaries not yet in place, for a stop signal to remove.
constexpr int kMostTemporaries = 8;
std::array<std::atomic<const char*>, kMostTemporaries> pending{};

void remember(const std::string& temporary) {
  for (auto& slot : pending) {
    const char* none = nullptr;
    if (slot.compare_exchange_strong(none, temporary.c_str())) return;
  }
}

void forget(const std::string& temporary) {
  for (auto& slot : pending) {
    const char* mine = temporary.c_str();
    slot.compare_exchange_strong(mine, nullptr);
  }
}

void removePendingAndEnd(int sig) {
  for (auto& slot : pending)
    if (const char* path = slot.load()) unlink(path);
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigaction(sig, &plain, nullptr);
  raise(sig);
}

std::string quoted(const std::string& path) {
  std::string text = "'";
  text += printable(path);
  text += '\'';
  return text;
}

bool writtenInPlace(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

// A new empty file beside path, with the mode of the file it replaces, or
// readable as a file made by the user would be; its name, or nothing (errno
// says why).
std::string temporaryBeside(const std::string& path) {
  std::string name = path + ".XXXXXX";
  std::vector<char> buf(name.begin(), name.end());
  buf.push_back('\0');
  int fd = mkstemp(buf.data());
  if (fd < 0) return {};
  struct stat old {};
  if (stat(path.c_str(), &old) == 0) {
    fchmod(fd, old.st_mode & 07777);
  } else {
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
  }
  close(fd);
  return buf.data();
}

// The stop signals wait while it lives: a temporary made meanwhile is in
// the list before any of them can find it.
class StopsHeld {
 public:
  StopsHeld() {
    sigset_t stops;
    sigemptyset(&stops);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, sig);
    sigprocmask(SIG_BLOCK, &stops, &before_);
  }
  ~StopsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  StopsHeld(const StopsHeld&) = delete;
  StopsHeld& operator=(const StopsHeld&) = delete;

 private:
  sigset_t before_;
};

}  // namespace

void removeTemporariesOnStop() {
  struct sigaction action {};
  action.sa_handler = removePendingAndEnd;
  sigemptyset(&action.sa_mask);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction before {};
    sigaction(sig, nullptr, &before);
    if (before.sa_handler != SIG_IGN) sigaction(sig, &action, nullptr);  // nohup and & stay as they are
  }
}

Output::Output(const std::string& path, std::string what)
    : path_(resolvedFile(path)),
      shown_(path == "-" ? std::string("standard output") : quoted(path)),
      what_(std::move(what)) {
  if (path == "-") {
    stream_ = &std::cout;
    return;
  }
  if (writtenInPlace(path_)) {
    file_.open(path_, std::ios::binary);
  } else {
    {
      StopsHeld held;
      temporary_ = temporaryBeside(path_);
      if (!temporary_.empty()) remember(temporary_);
    }
    if (temporary_.empty()) fail(std::strerror(errno));
    file_.open(temporary_, std::ios::binary | std::ios::trunc);
  }
  if (!file_) fail(errno ? std::strerror(errno) : "a write failed");
  stream_ = &file_;
}

Output::~Output() {
  if (temporary_.empty()) return;
  std::remove(temporary_.c_str());
  forget(temporary_);
}

void Output::commit() {
  errno = 0;
  stream_->flush();
  if (file_.is_open()) file_.close();
  if (!*stream_) fail(errno ? std::strerror(errno) : "a write failed");
  if (temporary_.empty()) return;
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0) fail(std::strerror(errno));
  forget(temporary_);
  temporary_.clear();
}

void Output::fail(const std::string& why) const {
  throw WriteFailed("cannot write " + what_ + " to " + shown_ + ": " + why);
}

}  // namespace mof
