#include "ZEMWorkbench.h"

#include <memory>
#include <vector>

#include "ZEMSettingRepository.h"

struct ZEMWorkbenchCatalogue {
  std::vector<std::unique_ptr<ZEMWorkbench>> entries;
  ZEMString nextWorkshop{""};
  ZEMString nextWorkbench{""};
  ZEMListValZEMString forbidden;
  bool forbiddenRead = false;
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
  Catalogue().forbidden.RemoveAll();
  Catalogue().forbiddenRead = false;
  ResetNextWorkbench();
}

const ZEMListValZEMString& ZEMWorkbench::GetForbiddenWkbsInSettings() {
  ZEMWorkbenchCatalogue& catalogue = Catalogue();
  if (catalogue.forbiddenRead) return catalogue.forbidden;
  catalogue.forbiddenRead = true;
  const ZEMSettingRepository* config = ZEMSettingRepository::GetRepository("FrameConfig");
  int count = 0;
  if (!config || FAILED(config->ReadSetting("NbForbiddenWkbs", count)) || count <= 0) return catalogue.forbidden;
  // With no names the array holds "Empty"; a count beyond what is stored
  // reads only what is there.
  std::vector<ZEMString> names;
  config->ReadSetting("ForbiddenWorkbenches", names);
  for (std::size_t i = 0; i < names.size() && i < static_cast<std::size_t>(count); ++i)
    catalogue.forbidden.Append(names[i]);
  return catalogue.forbidden;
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
