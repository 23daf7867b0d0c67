/*
 * Keeps the non-zero statuses in one process-wide map, so a name with no entry and a name with
 * status 0 give the same answer.
 */
#include "ZEMFileInfo.h"

#include <map>
#include <string>

namespace {
std::map<std::string, int, std::less<>>& Statuses() {
  static std::map<std::string, int, std::less<>> statuses;
  return statuses;
}
}  // namespace

int ZEMGetFileInfo(std::string_view storageName) {
  const auto it = Statuses().find(storageName);
  return it == Statuses().end() ? 0 : it->second;
}

void ZEMSetFileInfo(std::string_view storageName, int status) {
  if (status == 0) {
    // The transparent comparator lets find search by string_view without building a std::string.
    const auto it = Statuses().find(storageName);
    if (it != Statuses().end()) Statuses().erase(it);
  } else {
    Statuses()[std::string(storageName)] = status;
  }
}
