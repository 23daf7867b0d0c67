#include "ZEMWorkbench.h"

#include <memory>
#include <vector>

struct ZEMWorkbenchCatalogue {
  std::vector<std::unique_ptr<ZEMWorkbench>> entries;
  ZEMString nextWorkshop{""};
  ZEMString nextWorkbench{""};
};

namespace {
ZEMWorkbenchCatalogue& Catalogue() {
  static ZEMWorkbenchCatalogue catalogue;
  return catalogue;
}
}  // namespace

ZEMWorkbench::ZEMWorkbench(const ZEMString& name, const ZEMUnicodeString& title, const ZEMString* workshop,
                           const char* factory, int user)
    : _name(name),
      _title(title),
      _workshop(workshop && !workshop->IsNull() ? *workshop : ZEMString("")),
      _factory(factory ? factory : ""),
      _user(user) {}

ZEMWorkbench* ZEMWorkbench::GetWorkbench(const ZEMString& name) {
  if (name.IsEmpty()) return nullptr;
  for (const auto& entry : Catalogue().entries)
    if (entry->_name == name) return entry.get();
  return nullptr;
}

ZEMWorkbench* ZEMWorkbench::Create(const ZEMString& name, const ZEMUnicodeString& title, const ZEMString* workshop,
                                   const char* factory, int user) {
  if (name.IsEmpty() || GetWorkbench(name)) return nullptr;
  Catalogue().entries.emplace_back(new ZEMWorkbench(name, title, workshop, factory, user));
  return Catalogue().entries.back().get();
}

ZEMWorkbench* ZEMWorkbench::CreateDeployedWorkbench(const ZEMString& name, const ZEMUnicodeString& title,
                                                    const ZEMString* workshop, const char* factory) {
  return Create(name, title, workshop, factory, 0);
}

ZEMWorkbench* ZEMWorkbench::CreateUserItfWorkbench(const ZEMString& name, const ZEMUnicodeString& title,
                                                   const ZEMString* workshop, const char* factory) {
  return Create(name, title, workshop, factory, 1);
}

void ZEMWorkbench::RemoveAll() {
  Catalogue().entries.clear();
  ResetNextWorkbench();
}

void ZEMWorkbench::GetNextWorkbench(ZEMString& workshop, ZEMString& workbench) {
  workshop = Catalogue().nextWorkshop;
  workbench = Catalogue().nextWorkbench;
}

void ZEMWorkbench::SetNextWorkbench(const ZEMString& workshop, const ZEMString& workbench) {
  Catalogue().nextWorkshop = workshop.IsNull() ? ZEMString("") : workshop;
  Catalogue().nextWorkbench = workbench.IsNull() ? ZEMString("") : workbench;
}

void ZEMWorkbench::ResetNextWorkbench() { SetNextWorkbench(ZEMString(""), ZEMString("")); }

unsigned char ZEMWorkbench::IsTransient(const ZEMString& name) {
  const ZEMWorkbench* entry = GetWorkbench(name);
  return entry ? entry->_transient : 0;
}

void ZEMWorkbench::SetTransient(const ZEMString& name, unsigned char transient) {
  if (ZEMWorkbench* entry = GetWorkbench(name)) entry->_transient = transient;
}
