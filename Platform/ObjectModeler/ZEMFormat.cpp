/*
 * Keeps one ZEMFormat per name for the whole process and matches formats by pointer. A map owns
 * them by name, while a list of plain pointers keeps registration order.
 */
#include "ZEMFormat.h"

#include <map>
#include <memory>

#include "ZEMContainer.h"

namespace {
struct Registry {
  std::map<std::string, std::unique_ptr<ZEMFormat>> byName;
  ZEMListPtrZEMFormat inOrder;
};
Registry& Formats() {
  static Registry registry;
  return registry;
}
}  // namespace

const ZEMFormat* ZEMFormat::GetRegisteredFormat(const char* name) {
  if (!name || !*name) return nullptr;
  Registry& formats = Formats();
  // Indexing adds an empty slot for a new name, so null means a first request.
  std::unique_ptr<ZEMFormat>& format = formats.byName[name];
  if (!format) {
    format.reset(new ZEMFormat(name));
    formats.inOrder.Append(format.get());
  }
  return format.get();
}

ZEMListPtrZEMFormat ZEMFormat::GetAllRegisteredFormats() { return Formats().inOrder; }

int ZEMMatchCCPFormat(const ZEMFormat* format, ZEMBaseUnknown* object) {
  auto* container = dynamic_cast<ZEMContainer*>(object ? object->GetImpl() : nullptr);
  if (!format || !container) return -1;
  // Locate answers 0 for absent, which becomes -1 here.
  return container->script.matchFormats.Locate(format) ? 0 : -1;
}

int ZEMFormat_LocateMatching(const ZEMListPtrZEMFormat& list, const ZEMFormat* format) {
  return format ? list.Locate(format) : 0;
}
