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
void ForEachWindowList(Action action, bool unshownToo) {
  if (!dynamic_cast<ZEMWindowChooserHeader*>(ZEMCommandHeader::GetHeaderFromList(ZEMString("WindowList"), 1))) return;
  // Each editor's list holds a copy; only the few a menu shows can call out
  // and need holding while the others are told.
  std::vector<ZEMWeakRef<ZEMWindowChooserHeader>> headers;
  for (ZEMWindowChooserHeader* header : ZEMWindowChooserHeader::GetAll()) {
    if (header->ShowsAMenu()) headers.emplace_back(header);
    else if (unshownToo) action(header);
  }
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
  ForEachWindowList([](ZEMWindowChooserHeader* header) { header->SetWindowList(); }, true);
}

void ZEMFrmMenuManager::UpdateWindowList(ZEMFrmWindow* window) {
  ForEachWindowList([window](ZEMWindowChooserHeader* header) { header->UpdateWindowList(window); }, false);
}
