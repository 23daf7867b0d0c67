#pragma once
// A document of the host's sample type, as its file module saves one.
#include <string>
#include <vector>

#include "ZEMTestSupport.h"

// The bytes of a "Product" holding the objects named, without cameras.
inline std::string ZEMTestDocumentBytes(const std::vector<std::string>& objects = {"Object1", "Object2", "Object3"}) {
  auto u32 = [](std::string& out, std::size_t n) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
  };
  std::string bytes = "OrvixDocument 1\n";
  u32(bytes, 7);
  bytes += "Product";
  u32(bytes, objects.size());
  for (const std::string& name : objects) {
    u32(bytes, name.size());
    bytes += name;
  }
  u32(bytes, 0);
  return bytes;
}

inline void ZEMWriteTestDocument(const std::string& path) { ZEMWriteTestFile(path, ZEMTestDocumentBytes()); }
