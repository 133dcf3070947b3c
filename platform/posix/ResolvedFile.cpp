/*
 * Follows links one at a time, so that a link to a file not there yet still resolves, then
 * normalises the result.
 */
#include "platform/posix/ResolvedFile.h"

#include <filesystem>
#include <system_error>

namespace mof {

std::string resolvedFile(const std::string& path) {
  namespace fs = std::filesystem;
  constexpr int kMostLinks = 40;  // as the kernel allows
  fs::path at = path;
  std::error_code ec;
  for (int links = 0; links < kMostLinks && fs::is_symlink(at, ec); ++links) {
    fs::path to = fs::read_symlink(at, ec);
    if (ec) break;
    // A relative target counts from the link's own folder: /a/b pointing to c gives /a/c.
    at = to.is_absolute() ? to : at.parent_path() / to;
  }
  fs::path whole = fs::weakly_canonical(fs::absolute(at, ec), ec);
  return ec || whole.empty() ? path : whole.lexically_normal().string();
}

}  // namespace mof
