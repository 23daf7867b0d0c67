#include "ZEMFormat.h"

#include <map>
#include <memory>

const ZEMFormat* ZEMFormat::GetRegisteredFormat(const char* name) {
  if (!name || !*name) return nullptr;
  static std::map<std::string, std::unique_ptr<ZEMFormat>> formats;
  std::unique_ptr<ZEMFormat>& format = formats[name];
  if (!format) format.reset(new ZEMFormat(name));
  return format.get();
}
