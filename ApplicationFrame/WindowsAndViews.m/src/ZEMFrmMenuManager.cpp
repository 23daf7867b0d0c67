#include "ZEMFrmMenuManager.h"

#include <vector>

#include "ZEMCommandHeader.h"
#include "ZEMKeepAlive.h"
#include "ZEMSysWeakRef.h"
#include "ZEMWindowChooserHeader.h"

ZEMImplementClass(ZEMFrmMenuManager, Component, ZEMCommand, "ApplicationFrame");

namespace {
// The header found by "WindowList" and every copy of it: the editors' lists
// hold copies, and a menu shows whichever list was current when it was made.
template <class Action>
void ForEachWindowList(Action action) {
  if (!dynamic_cast<ZEMWindowChooserHeader*>(ZEMCommandHeader::GetHeaderFromList(ZEMString("WindowList"), 1))) return;
  std::vector<ZEMWeakRef<ZEMWindowChooserHeader>> headers;
  for (ZEMWindowChooserHeader* header : ZEMWindowChooserHeader::GetAll()) headers.emplace_back(header);
  for (auto& held : headers)
    if (ZEMWindowChooserHeader* header = held.Get()) {
      ZEMKeepAlive hold(header);
      action(header);
    }
}
}  // namespace

ZEMFrmMenuManager::ZEMFrmMenuManager() : ZEMCommand(ZEMString("ZEMFrmMenuManager"), ZEMCommandModeBackground) {}

ZEMFrmMenuManager::~ZEMFrmMenuManager() = default;

void ZEMFrmMenuManager::SetWindowList() {
  ForEachWindowList([](ZEMWindowChooserHeader* header) { header->SetWindowList(); });
}

void ZEMFrmMenuManager::UpdateWindowList(ZEMFrmWindow* window) {
  ForEachWindowList([window](ZEMWindowChooserHeader* header) { header->UpdateWindowList(window); });
}
