/*
 * Asks for confirmation and then deletes a user workbench, given either as a live object or by the
 * name of its record. Both constructors note the frame's current workshop and pass through Ask,
 * which shows the box. OKCB closes the box, unlinks a live workbench from the workshop's chain and
 * then destroys the record by name. LogicalDeath refreshes the customize pages when the box goes.
 */
#include "ZEMDeleteWorkbench.h"

#include "ZEMApplicationFrame.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"
#include "ZEMUserWorkbenchBoxes.h"
#include "ZEMWorkbench.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMDeleteWorkbench, Component, ZEMDlgNotify, "ApplicationFrame");

namespace {
constexpr const char* kCatalog = "ZEMDeleteWorkbench";

}  // namespace

ZEMDeleteWorkbench::ZEMDeleteWorkbench(ZEMCmdWorkbench* workbench)
    : ZEMDlgNotify(ZEMUserWorkbenchParent(), ZEMString("DeleteWorkbench"), ZEMDlgButtonsOKCancel) {
  _workbench = workbench;
  _given = workbench != nullptr;
  _frame = l_ZEMApplicationFrame::GetFrame();
  if (l_ZEMApplicationFrame* frame = _frame.Get()) _workshop = frame->GetCurrentWorkshop();
  if (workbench) _recordName = workbench->GetName();
  Ask(workbench ? workbench->GetTitle() : ZEMUnicodeString());
}

ZEMDeleteWorkbench::ZEMDeleteWorkbench(const ZEMString& name, const ZEMUnicodeString& title)
    : ZEMDlgNotify(ZEMUserWorkbenchParent(), ZEMString("DeleteWorkbench"), ZEMDlgButtonsOKCancel) {
  _given = !name.IsEmpty();
  _recordName = name;
  _frame = l_ZEMApplicationFrame::GetFrame();
  if (l_ZEMApplicationFrame* frame = _frame.Get()) _workshop = frame->GetCurrentWorkshop();
  Ask(title);
}

void ZEMDeleteWorkbench::Ask(const ZEMUnicodeString& title) {
  // With no workshop or nothing to delete, the box is never shown and has no callbacks; it only
  // waits for its destruction.
  if (!_workshop.Get() || !_given) {
    RequestDelayedDestruction();
    return;
  }
  SetTitle(ZEMGetCatalogMessage(kCatalog, "DeleteWorkbench.Title", ZEMUStr("Delete Workbench")));
  SetText(ZEMBuildCatalogMessage(kCatalog, "Delete.Title", {title}));
  AddAnalyseNotificationCB(this, GetNfyOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMDeleteWorkbench::OKCB));
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(), ZEMCommandMethodCast(&ZEMDeleteWorkbench::CloseCB));
  SetVisibility(ZEMDlgShow);
}

ZEMDeleteWorkbench::~ZEMDeleteWorkbench() = default;

int ZEMDeleteWorkbench::LogicalDeath() {
  ZEMRefreshCustomizePages();
  return ZEMDlgNotify::LogicalDeath();
}

void ZEMDeleteWorkbench::CloseCB(ZEMCommand*, ZEMNotification*, void*) {
  SetVisibility(ZEMDlgHide);
  RequestDelayedDestruction();
}

void ZEMDeleteWorkbench::OKCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMApplicationFrame::SetBusyCursor();
  CloseCB(nullptr, nullptr, nullptr);
  ZEMCmdWorkbench* workbench = _workbench.Get();
  if (_given && !workbench && _recordName.IsEmpty()) return;
  // Leaving here also spares the record, since DestroyUserWorkbench comes last.
  if (workbench && workbench->GetPersistence() != ZEMCmdAccess::User) return;
  ZEMCmdWorkshop* workshop = _workshop.Get();
  if (workbench && workshop) {
    // The chain is singly linked, so the walk keeps the predecessor; previous stays null when the
    // workbench is the first one.
    ZEMCmdAccess* previous = nullptr;
    ZEMCmdAccess* found = workshop->GetWorkbench();
    while (found && found != workbench) {
      previous = found;
      found = found->GetNext();
    }
    if (found) {
      // The successor is read before the link is cut, as it must be joined to the predecessor or
      // become the workshop's first workbench.
      ZEMCmdAccess* next = found->GetNext();
      found->SetNext(nullptr);
      for (ZEMCmdAccess* child = workbench->GetChild(); child; child = child->GetNextVisible())
        if (auto* toolbar = dynamic_cast<ZEMCmdContainer*>(child)) toolbar->ClearViews(0);
      // Asked before the chain is changed; a workshop that loses its current workbench is sent
      // back to its initial one.
      const bool current = workshop->GetCurrentWorkbench() == workbench;
      if (previous) previous->SetNext(next);
      else workshop->SetWorkbench(dynamic_cast<ZEMCmdWorkbench*>(next));
      if (current) {
        ZEMWorkbench::ResetNextWorkbench();
        workshop->SetInitialWorkbench();
      }
      workbench->Release();
    }
  }
  // Reached as well when there is no live workbench, which is how a record known by name alone is
  // deleted.
  ZEMWorkbench::DestroyUserWorkbench(_recordName);
}

ZEMString ZEMDeleteWorkbench::GetResourceFilename(int level) const {
  if (level == 0) return ZEMString(kCatalog);
  return ZEMDlgNotify::GetResourceFilename(level > 0 ? level - 1 : level);
}
