#include "ZEMCmdWorkshop.h"

#include <unordered_set>
#include <vector>

#include "ZEMCmdWorkbenchLoader.h"
#include "ZEMFrmCtxMenu.h"
#include "ZEMHandle.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMCmdWorkshop, Component, ZEMCmdWorkbench, "ApplicationFrame");

ZEMCmdWorkshop::ZEMCmdWorkshop(const ZEMString& name, Persistence persistence) : ZEMCmdWorkbench(name, persistence) {}

ZEMCmdWorkshop::~ZEMCmdWorkshop() {
  if (ZEMCmdWorkbench* workbenches = _workbenches) {
    _workbenches = nullptr;
    workbenches->Release();
  }
}

ZEMCmdWorkshop* ZEMCmdWorkshop::GetGlobal() { return l_ZEMApplicationFrame::GetFrame(); }

ZEMCmdContainer* ZEMCmdWorkshop::GetGlobalMenu() { return l_ZEMApplicationFrame::GetFrameMenu(); }

void ZEMCmdWorkshop::SetWorkbench(ZEMCmdWorkbench* workbench) { _workbenches = workbench; }

bool ZEMCmdWorkshop::SetCurrentWorkbenchFromContext(ZEMCmdWorkbench* workbench) {
  if (!l_ZEMApplicationFrame::GetFrame()) return false;
  _currentWorkbench = workbench;
  return true;
}

bool ZEMCmdWorkshop::SetCurrentWorkbenchFromContext(const ZEMString& name) {
  ZEMCmdWorkbench* found = nullptr;
  for (ZEMCmdAccess* access = _workbenches; access && !found; access = access->GetNext()) {
    auto* workbench = dynamic_cast<ZEMCmdWorkbench*>(access);
    if (workbench && workbench->GetName() == name) found = workbench;
  }
  return SetCurrentWorkbenchFromContext(found);
}

void ZEMCmdWorkshop::LoadWorkbenches() {
  if (ZEMFrmCtxMenu) return;
  // The workbenches' headers may make or drop references to this workshop.
  ZEMHandle<ZEMCmdWorkshop> hold(this);
  const unsigned char saved = l_ZEMApplicationFrame::GetLoadAllWorkbenches();
  if (_headersToReload) l_ZEMApplicationFrame::SetLoadAllWorkbenches(1);
  for (ZEMCmdAccess* access = _workbenches; access; access = access->GetNext()) {
    auto* workbench = dynamic_cast<ZEMCmdWorkbench*>(access);
    if (!workbench) break;
    ZEMCmdWorkbenchLoader* loader = workbench->GetLoader();
    if (loader && (l_ZEMApplicationFrame::GetLoadAllWorkbenches() || !loader->GetDelegate())) loader->LoadHeaders();
  }
  _headersToReload = 0;
  l_ZEMApplicationFrame::SetLoadAllWorkbenches(saved);
  if (_workbenchesLoaded) return;
  for (ZEMCmdAccess* access = _workbenches; access; access = access->GetNext()) {
    auto* workbench = dynamic_cast<ZEMCmdWorkbench*>(access);
    if (!workbench) break;
    ZEMCmdWorkbenchLoader* loader = workbench->GetLoader();
    if (!loader || loader->GetDelegate()) continue;
    loader->LoadAccessTree();
    if (loader->GetDelegate()) _workbenchesLoaded = 1;
  }
}

ZEMCmdContainer* ZEMCmdWorkshop::GetContainer(const ZEMString& name) {
  if (name.IsEmpty()) return nullptr;
  // Breadth first over siblings and children, each node once.
  std::vector<ZEMCmdAccess*> queue;
  std::unordered_set<ZEMCmdAccess*> seen;
  if (ZEMCmdAccess* menu = GetMenu()) queue.push_back(menu);
  if (ZEMCmdAccess* child = GetChild()) queue.push_back(child);
  for (std::size_t i = 0; i < queue.size(); ++i) {
    ZEMCmdAccess* node = queue[i];
    if (!seen.insert(node).second) continue;
    auto* container = dynamic_cast<ZEMCmdContainer*>(node);
    if (container && container->GetName() == name) return container;
    if (ZEMCmdAccess* next = node->GetNext()) queue.push_back(next);
    if (container) {
      if (ZEMCmdAccess* child = container->GetChild()) queue.push_back(child);
      if (ZEMCmdAccess* menu = container->GetMenu()) queue.push_back(menu);
    }
  }
  return nullptr;
}

void ZEMCmdWorkshop::SetAvailabilityStatus(unsigned int mask, unsigned char value) {
  if (value == 0) _availabilityStatus |= mask;
  else _availabilityStatus &= ~mask;
}
