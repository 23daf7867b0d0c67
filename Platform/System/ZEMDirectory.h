#pragma once
#include <string>
#include <string_view>

#include "ZEMResult.h"
#include "ZEMSystemExport.h"

// Reads the entries of one folder, one by one, in the order the system
// lists them ("." and ".." left out). Paths may use '\' or '/'.
class ExportedByZEMSystem ZEMDirectory {
public:
  ZEMDirectory() = default;
  ~ZEMDirectory() { Close(); }
  ZEMDirectory(const ZEMDirectory&) = delete;
  ZEMDirectory& operator=(const ZEMDirectory&) = delete;

  // E_FAIL when the folder is missing, not a folder or cannot be read.
  HRESULT Open(std::string_view path);
  // The next entry's name; false at the end (or when not open).
  bool Next(std::string& name);
  void Close();

private:
  void* _handle = nullptr;
};
