/*
 * Splits, joins, searches and cleans up path lists, expands variables in texts and removes files.
 * The list functions all rest on ZEMSysDecomposeConcatenatedPath, which alone decides where one
 * folder ends and the next begins. Functions that reach the file system through a system call
 * first turn the path into its native form with ZEMNativePath.
 */
#include "ZEMPathServices.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "ZEMEnvironment.h"
#include "ZEMFile.h"
#include "ZEMPrivateFolder.h"

namespace {

// A ':' at i that is the "://" of a web address whose scheme starts at begin.
bool IsSchemeColon(std::string_view list, std::size_t begin, std::size_t i) {
  if (i == begin || list.substr(i, 3) != "://") return false;
  for (std::size_t k = begin; k < i; ++k)
    if (!std::isalpha(static_cast<unsigned char>(list[k]))) return false;
  return i - begin > 1;  // "C:" is never a scheme
}

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

bool ZEMSysDecomposeConcatenatedPath(std::string_view list, std::vector<std::string>& folders) {
  folders.clear();
  std::size_t begin = 0;
  // i goes one past the last character, so that the end of the list closes the last folder as a
  // separator would.
  for (std::size_t i = 0; i <= list.size(); ++i) {
    if (i < list.size() && list[i] != ';' && (list[i] != ':' || IsSchemeColon(list, begin, i))) continue;
    if (i > begin) folders.emplace_back(list.substr(begin, i - begin));
    begin = i + 1;
  }
  return !folders.empty();
}

bool ZEMSysCreateConcatenatedPath(const std::vector<std::string>& folders, std::string& list) {
  list.clear();
  for (const auto& folder : folders) {
    if (!list.empty()) list += ':';
    list += folder;
  }
  return !folders.empty();
}

std::string ZEMFindPath(const std::vector<std::string>& folders, std::string_view relative) {
  for (const auto& folder : folders) {
    std::string candidate = folder + "/" + std::string(relative);
    if (ZEMIsRegularFile(candidate)) return candidate;
  }
  return "";
}

std::string ZEMFindPath(std::string_view list, std::string_view relative) {
  std::vector<std::string> folders;
  return ZEMSysDecomposeConcatenatedPath(list, folders) ? ZEMFindPath(folders, relative) : "";
}

void ZEMSplitPath(std::string_view path, std::string& folder, std::string& file) {
  const std::size_t at = path.find_last_of("/\\");
  if (at == std::string_view::npos) {
    folder.clear();
    file = std::string(path);
    return;
  }
  folder = std::string(path.substr(0, at));
  file = std::string(path.substr(at + 1));
}

std::string ZEMGetRealPath(std::string_view list) {
  std::vector<std::string> folders;
  // A list that holds no folder, such as ";", comes back unchanged.
  if (!ZEMSysDecomposeConcatenatedPath(list, folders)) return std::string(list);
  for (auto& folder : folders) {
    // realpath would take a web address for a relative local path.
    if (folder.find("://") != std::string::npos) continue;
    char resolved[PATH_MAX];
    if (::realpath(ZEMNativePath(folder).c_str(), resolved)) folder = resolved;
  }
  std::string joined;
  ZEMSysCreateConcatenatedPath(folders, joined);
  return joined;
}

void ZEMExpandString(std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != '$') {
      out += text[i++];
      continue;
    }
    const bool braced = i + 1 < text.size() && text[i + 1] == '{';
    std::size_t begin = i + (braced ? 2 : 1), end = begin;
    while (end < text.size() && IsNameChar(text[end])) ++end;
    // No name, or a brace left open: only the '$' is copied and the scan goes on right after it,
    // so in "${A$B" the reference to B is still expanded.
    if (end == begin || (braced && (end >= text.size() || text[end] != '}'))) {
      out += text[i++];
      continue;
    }
    const std::size_t after = end + (braced ? 1 : 0);
    const char* value = ZEMGetEnv(text.substr(begin, end - begin).c_str());
    // The value is not scanned again, so a '$' inside it stays and a variable that names itself
    // cannot loop.
    out += value ? std::string(value) : text.substr(i, after - i);
    i = after;
  }
  text = std::move(out);
}

int ZEMRemoveFile(std::string_view path) {
  if (path.empty()) return -1;
  // errno is looked at only when unlink has failed.
  return ::unlink(ZEMNativePath(path).c_str()) == 0 || errno == ENOENT ? 0 : -1;
}

std::string ZEMGetTempDirectory() { return ZEMPrivateUserFolder(); }
