/*
 * Adds workbenches to an existing workshop at run time, lists the toolbars on show, and holds the
 * name of the current command environment. Both public create functions go through one helper,
 * which checks the request, registers the workbench, then hangs its node at the end of the
 * workshop's chain. The environment name is one string for the whole process, which the workbench
 * loader sets before it declares headers or builds a tree.
 */
#include "ZEMCmdWorkbenchServices.h"

#include "ZEMApplicationFrame.h"
#include "ZEMCheck.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkbenchLoader.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMPalette.h"
#include "ZEMWorkbench.h"
#include "l_ZEMApplicationFrame.h"

namespace {
ZEMString& CommandEnvironment() {
  static ZEMString environment("");
  return environment;
}

// Returns null when there is no frame, the name is empty or already registered, or the workshop is
// unknown. A null workshopName means the current workshop.
ZEMCmdWorkbench* CreateWorkbench(const ZEMString& name, const ZEMUnicodeString& title, const ZEMString* workshopName,
                                 const char* factory, bool user) {
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  if (!frame || !ZEMApplicationFrame::GetFrame() || name.IsEmpty()) return nullptr;
  const ZEMString workshop = workshopName ? *workshopName : frame->GetCurrentWorkshopName();
  if (workshop.IsEmpty() || !ZEMWorkbench::GetWorkbench(workshop)) return nullptr;
  ZEMCmdWorkshop* owner = nullptr;
  // The workshops hang in the frame's own sibling chain, so the walk starts at the frame and stops
  // at the first workshop with that name.
  for (ZEMCmdAccess* access = frame; access && !owner; access = access->GetNext())
    if (auto* candidate = dynamic_cast<ZEMCmdWorkshop*>(access); candidate && candidate->GetName() == workshop)
      owner = candidate;
  // The last check before anything is registered, so a call refused up to here leaves nothing
  // behind.
  if (!owner || ZEMWorkbench::GetWorkbench(name)) return nullptr;
  if (user) ZEMWorkbench::CreateUserItfWorkbench(name, title, workshopName, factory);
  else ZEMWorkbench::CreateDeployedWorkbench(name, title, workshopName, factory);

  ZEMCmdWorkbench* workbench = nullptr;
  // The factory decides the kind of node: with one it is built on the workshop, without one it is
  // a User node and the workshop's SaveClone runs before the chain changes.
  if (factory) {
    workbench = new ZEMCmdWorkbench(name, owner);
  } else {
    owner->SaveClone();
    workbench = new ZEMCmdWorkbench(name, ZEMCmdAccess::User);
  }
  workbench->SetTitle(title, 0);
  // An empty workshop takes the node as its first workbench. Otherwise it goes after the last one,
  // so existing workbenches keep their order.
  ZEMCmdAccess* last = owner->GetWorkbench();
  if (!last) {
    owner->SetWorkbench(workbench);
    return workbench;
  }
  while (last->GetNext()) last = last->GetNext();
  if (FAILED(last->SetNext(workbench))) {
    // The chain did not take the node, so it is released here and the caller gets null.
    workbench->Release();
    return nullptr;
  }
  return workbench;
}

// Looks at direct children only, so a toolbar nested inside another container is not found. A null
// container adds nothing.
void AppendDisplayedToolbars(ZEMCmdContainer* container, ZEMListPtrZEMBaseUnknown& list) {
  if (!container) return;
  for (ZEMCmdAccess* child = container->GetChild(); child; child = child->GetNextVisible()) {
    auto* toolbar = dynamic_cast<ZEMCmdContainer*>(child);
    // The palette stands for its toolbar window, once the window is made
    // and while it is shown.
    ZEMPalette* palette = toolbar ? toolbar->GetPalette() : nullptr;
    if (palette && palette->IsWindowMade() && !palette->IsHidden()) list.Append(palette);
  }
}
}  // namespace

ZEMCmdWorkbench* CreateDeployedWorkbench(const ZEMString& name, const ZEMUnicodeString& title,
                                         const ZEMString* workshop, const char* factory) {
  return CreateWorkbench(name, title, workshop, factory, false);
}

ZEMCmdWorkbench* CreateUserWorkbench(const ZEMString& name, const ZEMUnicodeString& title, const ZEMString* workshop,
                                     const char* factory) {
  return CreateWorkbench(name, title, workshop, factory, true);
}

// The list runs from the outside in: the frame's toolbars, then those of the current workshop,
// then those of its current workbench.
ZEMListPtrZEMBaseUnknown CurrentToolbarList() {
  ZEMListPtrZEMBaseUnknown list;
  l_ZEMApplicationFrame* pFrame = l_ZEMApplicationFrame::GetFrame();
  ZEMCheckReturn(pFrame, list);
  l_ZEMApplicationFrame* frame = pFrame;
  AppendDisplayedToolbars(frame, list);
  if (ZEMCmdWorkshop* workshop = frame->GetCurrentWorkshop()) {
    AppendDisplayedToolbars(workshop, list);
    // A placeholder not loaded yet has shown nothing.
    ZEMCmdWorkbench* workbench = workshop->GetCurrentWorkbench();
    ZEMCmdWorkbenchLoader* loader = workbench ? workbench->GetLoader() : nullptr;
    // A workbench without a loader is taken as it is. One with a loader counts only once its
    // delegate exists.
    if (workbench && (!loader || loader->GetDelegate())) AppendDisplayedToolbars(workbench, list);
  }
  return list;
}

ZEMString GetCommandEnvironment() { return CommandEnvironment(); }

// A null name is stored as an empty string, so readers need not tell the two apart.
void SetCommandEnvironment(const ZEMString& name) { CommandEnvironment() = name.IsNull() ? ZEMString("") : name; }
