#include "ZEMPrivateFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "ZEMFile.h"

namespace {

// Made exclusively by mkdir; an existing one is used only when it is a real
// folder of the user's that nobody else may enter.
std::string PrivateFolder(const std::filesystem::path& dir) {
  const std::string path = dir.string();
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return "";
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
      (info.st_mode & 077) != 0)
    return "";
  return path;
}

}  // namespace

std::string ZEMPrivateUserFolder() {
  std::error_code error;
  std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error || base.empty() || !base.is_absolute()) base = "/tmp";
  return PrivateFolder(base / ("ZEMApplicationFrame-" + std::to_string(::geteuid())));
}

std::string ZEMPrivateSubFolder(const std::string& folder, const std::string& sub) {
  if (folder.empty() || !ZEMIsUsableFileName(sub.c_str())) return "";
  return PrivateFolder(std::filesystem::path(folder) / sub);
}
