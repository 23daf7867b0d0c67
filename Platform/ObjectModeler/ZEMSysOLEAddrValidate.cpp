#include "ZEMSysOLEAddrValidate.h"

#include <map>

namespace {
std::map<const void*, int>& Declared() {
  static std::map<const void*, int> declared;
  return declared;
}
}  // namespace

int ZEMSysOLEAddrValidate(void* address, int end) {
  if (!address) return -1;
  std::map<const void*, int>& declared = Declared();
  if (end == 0) {
    ++declared[address];
    return 0;
  }
  auto it = declared.find(address);
  if (it == declared.end()) return -1;
  if (--it->second == 0) declared.erase(it);
  return 0;
}

int ZEMSysOLEAddrIsDeclared(const void* address) { return Declared().count(address) ? 1 : 0; }
