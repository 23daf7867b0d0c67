/*
 * Wraps one opendir handle at a time: Open closes the previous one first, and Close can be
 * repeated because it resets the handle to null.
 */
#include "ZEMDirectory.h"

#include <dirent.h>

#include <cstring>

#include "ZEMFile.h"

HRESULT ZEMDirectory::Open(std::string_view path) {
  Close();
  if (path.empty()) return E_FAIL;
  _handle = ::opendir(ZEMNativePath(path).c_str());
  return _handle ? S_OK : E_FAIL;
}

bool ZEMDirectory::Next(std::string& name) {
  if (!_handle) return false;
  while (const dirent* entry = ::readdir(static_cast<DIR*>(_handle))) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    // Copied because the next readdir may overwrite the entry.
    name = entry->d_name;
    return true;
  }
  return false;
}

void ZEMDirectory::Close() {
  if (_handle) ::closedir(static_cast<DIR*>(_handle));
  _handle = nullptr;
}
