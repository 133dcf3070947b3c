/*
 * Finds the executable's folder through Linux's /proc/self/exe link, or gives "./" when that link
 * cannot be read.
 */
#include "platform/posix/ProgramFolder.h"

#include <filesystem>
#include <system_error>

namespace mof {

std::string programFolderOfExecutable() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::string folder = ec ? std::string(".") : exe.parent_path().string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace mof
