/*
 * Resolves the module and resource folders once, on first use, and hands out copies of the result.
 * The compile-time defaults stand unless the build macros are defined and the loaded library lies
 * outside its build folder; the folders are then derived from the library's own real path. The
 * search list puts the folders named in the environment ahead of the resolved module folder.
 */
#include "ZEMInstallation.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

#include <string_view>

#include "ZEMEnvironment.h"

#ifndef ZEM_DEFAULT_MODULE_DIR
#define ZEM_DEFAULT_MODULE_DIR "modules"
#endif
#ifndef ZEM_DEFAULT_RESOURCE_DIR
#define ZEM_DEFAULT_RESOURCE_DIR "resources"
#endif

namespace {
std::string RealPath(const char* path) {
  char buffer[PATH_MAX];
  return path && ::realpath(path, buffer) ? std::string(buffer) : std::string();
}

std::string Parent(const std::string& path) {
  // An empty path, as RealPath gives on failure, also comes out as "/", which the Folders
  // constructor takes as no usable location.
  const auto slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

struct Folders {
  std::string modules = ZEM_DEFAULT_MODULE_DIR;
  std::string resources = ZEM_DEFAULT_RESOURCE_DIR;

  Folders() {
#if defined(ZEM_BUILD_LIBRARY_DIR) && defined(ZEM_INSTALL_LIBDIR) && defined(ZEM_INSTALL_MODULE_DIR) && \
    defined(ZEM_INSTALL_RESOURCE_DIR)
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&ZEMInstallation::ModuleFolder), &info)) return;
    const std::string libraryDir = Parent(RealPath(info.dli_fname));
    if (libraryDir.empty() || libraryDir == "/" || libraryDir == RealPath(ZEM_BUILD_LIBRARY_DIR)) return;
    // Installed: the library lies in <prefix>/<libdir>.
    std::string prefix = libraryDir;
    // Climbs one level for each real piece of the libdir: with "lib/arch", /opt/z/lib/arch leads
    // to /opt/z. Empty pieces and "." name no level and are passed over.
    for (std::string_view rest = ZEM_INSTALL_LIBDIR; !rest.empty();) {
      const auto slash = rest.find('/');
      if (rest.substr(0, slash) != "." && !rest.substr(0, slash).empty()) prefix = Parent(prefix);
      rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    // A root prefix is emptied so that the joins below give one leading slash, not two.
    const std::string base = prefix == "/" ? std::string() : prefix;
    modules = base + "/" ZEM_INSTALL_MODULE_DIR;
    resources = base + "/" ZEM_INSTALL_RESOURCE_DIR;
#endif
  }
};

const Folders& TheFolders() {
  static const Folders folders;
  return folders;
}
}  // namespace

std::string ZEMInstallation::ModuleFolder() { return TheFolders().modules; }

std::string ZEMInstallation::ResourceFolder() { return TheFolders().resources; }

std::vector<std::string> ZEMInstallation::ModuleFolders() {
  std::vector<std::string> folders;
  std::string_view rest = ZEMGetEnv("ZEM_MODULE_PATH") ? ZEMGetEnv("ZEM_MODULE_PATH") : "";
  while (!rest.empty()) {
    const std::size_t sep = rest.find_first_of(":;");
    const std::string_view folder = rest.substr(0, sep);
    rest = sep == std::string_view::npos ? std::string_view() : rest.substr(sep + 1);
    if (!folder.empty()) folders.emplace_back(folder);
  }
  folders.push_back(ModuleFolder());
  return folders;
}
