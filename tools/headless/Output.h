#pragma once
// One output file of the runner. An ordinary file (or one not there yet) is
// written to a temporary file beside it, which commit() puts in its place:
// a run that fails or is refused leaves an older file as it was and never a
// partial one; a replaced file keeps its mode, and a link stays a link (its
// target is written). Standard output ("-"), a pipe or a device is written
// in place.
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>

namespace mof {

// A write that did not reach its file; what() is one line naming it.
struct WriteFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// SIGINT, SIGTERM and SIGHUP remove the temporaries not yet in place, then
// end the program by the signal (exit status 130, 143, 129 in a shell). A
// signal ignored from the start stays ignored.
void removeTemporariesOnStop();

class Output {
 public:
  // what names the output in messages ("the trace"). Throws WriteFailed
  // when the file cannot be made.
  Output(const std::string& path, std::string what);
  ~Output();
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  std::ostream& stream() { return *stream_; }
  // Completes the file; throws WriteFailed when any write failed.
  void commit();

 private:
  [[noreturn]] void fail(const std::string& why) const;

  std::string path_, shown_, what_, temporary_;
  std::ofstream file_;
  std::ostream* stream_ = nullptr;
};

}  // namespace mof
