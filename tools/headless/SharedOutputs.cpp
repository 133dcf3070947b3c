/*
 * Each output option given becomes a Destination, and the destinations are compared in pairs. A
 * file already there is known by device and inode, so another spelling, a symbolic link or a hard
 * link still matches; one not there yet has only its resolved path to go by. The first pair that
 * matches ends in a BadArgument naming both options.
 */
#include "tools/headless/SharedOutputs.h"

#include <sys/stat.h>

#include <utility>
#include <vector>

#include "platform/Printable.h"
#include "platform/posix/ResolvedFile.h"

namespace mof {
namespace {

// What an output writes to: the file's device and inode when it is there,
// else its resolved path; given is the path as the command line spells it.
struct Destination {
  std::string option, given, path;
  bool toStandardOutput = false, exists = false, device = false;
  dev_t dev = 0;
  ino_t ino = 0;
};

Destination destinationOf(std::string option, const std::string& path) {
  Destination d{std::move(option), path, path};
  struct stat st {};
  d.toStandardOutput = path == "-";
  // Descriptor 1 itself is examined, so "--trace - --shot out.png" with standard output redirected
  // to out.png is caught: both have the same inode.
  d.exists = d.toStandardOutput ? fstat(1, &st) == 0 : stat(path.c_str(), &st) == 0;
  if (d.exists) {
    d.dev = st.st_dev;
    d.ino = st.st_ino;
    d.device = S_ISCHR(st.st_mode);
  } else if (!d.toStandardOutput) {
    d.path = resolvedFile(path);
  }
  return d;
}

bool shared(const Destination& a, const Destination& b) {
  // Must come before the device test below: on a terminal, two "-" outputs are one character
  // device and would pass it.
  if (a.toStandardOutput && b.toStandardOutput) return true;
  if (a.exists != b.exists) return false;
  if (!a.exists) return a.path == b.path;
  return a.dev == b.dev && a.ino == b.ino && !a.device;
}

std::string named(const Destination& d) {
  if (d.toStandardOutput) return "standard output";
  std::string text = "'";
  text += printable(d.given);
  text += '\'';
  return text;
}

}  // namespace

void refuseSharedOutputs(const RunnerOptions& o) {
  std::vector<Destination> outputs;
  if (o.trace) outputs.push_back(destinationOf("--trace", *o.trace));
  if (o.soundLog) outputs.push_back(destinationOf("--sound-log", *o.soundLog));
  if (o.shot) outputs.push_back(destinationOf("--shot", *o.shot));
  for (size_t i = 0; i < outputs.size(); ++i)
    for (size_t j = i + 1; j < outputs.size(); ++j)
      if (shared(outputs[i], outputs[j]))
        throw BadArgument(outputs[i].option + " and " + outputs[j].option + " both write to " +
                          named(outputs[j]) + "; give each its own file");
}

}  // namespace mof
