#include "tools/headless/Output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/Printable.h"

namespace mof {
namespace {

namespace fs = std::filesystem;

// Where the output really goes: through a link to its file.
std::string target(const std::string& path) {
  std::error_code ec;
  fs::path real = fs::canonical(path, ec);
  return ec ? path : real.string();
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

// A new empty file beside path, readable as a file made by the user would
// be; its name, or nothing (errno says why).
std::string temporaryBeside(const std::string& path) {
  std::string name = path + ".XXXXXX";
  std::vector<char> buf(name.begin(), name.end());
  buf.push_back('\0');
  int fd = mkstemp(buf.data());
  if (fd < 0) return {};
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  close(fd);
  return buf.data();
}

}  // namespace

Output::Output(const std::string& path, std::string what)
    : path_(target(path)),
      shown_(path == "-" ? std::string("standard output") : quoted(path)),
      what_(std::move(what)) {
  if (path == "-") {
    stream_ = &std::cout;
    return;
  }
  if (writtenInPlace(path_)) {
    file_.open(path_, std::ios::binary);
  } else {
    temporary_ = temporaryBeside(path_);
    if (temporary_.empty()) fail(std::strerror(errno));
    file_.open(temporary_, std::ios::binary | std::ios::trunc);
  }
  if (!file_) fail(errno ? std::strerror(errno) : "a write failed");
  stream_ = &file_;
}

Output::~Output() {
  if (!temporary_.empty()) std::remove(temporary_.c_str());
}

void Output::commit() {
  errno = 0;
  stream_->flush();
  if (file_.is_open()) file_.close();
  if (!*stream_) fail(errno ? std::strerror(errno) : "a write failed");
  if (temporary_.empty()) return;
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0) fail(std::strerror(errno));
  temporary_.clear();
}

void Output::fail(const std::string& why) const {
  throw WriteFailed("cannot write " + what_ + " to " + shown_ + ": " + why);
}

}  // namespace mof
