#pragma once
#include <string>

#include "ZEMObjectModelerExport.h"

// Where a container writes its body when its document is saved.
class ExportedByZEMObjectModeler ZEMOmbOutputChannel {
public:
  void Write(unsigned int length, const void* buffer) {
    if (buffer && length) _bytes.append(static_cast<const char*>(buffer), length);
  }
  const std::string& GetBytes() const { return _bytes; }

private:
  std::string _bytes;
};
