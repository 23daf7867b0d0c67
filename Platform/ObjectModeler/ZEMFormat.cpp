#include "ZEMFormat.h"

#include <map>
#include <memory>

#include "ZEMContainer.h"

const ZEMFormat* ZEMFormat::GetRegisteredFormat(const char* name) {
  if (!name || !*name) return nullptr;
  static std::map<std::string, std::unique_ptr<ZEMFormat>> formats;
  std::unique_ptr<ZEMFormat>& format = formats[name];
  if (!format) format.reset(new ZEMFormat(name));
  return format.get();
}

int ZEMMatchCCPFormat(const ZEMFormat* format, ZEMBaseUnknown* object) {
  auto* container = dynamic_cast<ZEMContainer*>(object ? object->GetImpl() : nullptr);
  if (!format || !container) return -1;
  return container->script.matchFormats.Locate(format) ? 0 : -1;
}

int ZEMFormat_LocateMatching(const ZEMListPtrZEMFormat& list, const ZEMFormat* format) {
  return format ? list.Locate(format) : 0;
}
