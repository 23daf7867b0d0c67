/*
 * Offers the workbenches of the current workshop as a submenu of radio items, with the current one
 * checked. The constructor builds the items once and gives each its workbench as callback data;
 * ChangeWorkbenchCB checks that data against the workshop's list and then starts a
 * ZEMChangeWorkbenchCommand, which makes the switch later.
 */
#include "ZEMCfgRep.h"

#include "ZEMChangeWorkbenchCommand.h"
#include "ZEMCheck.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgRadioItem.h"
#include "ZEMDlgSubMenu.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMCfgRep, Component, ZEMCmdStarterRep, "ApplicationFrame");

ZEMCfgRep::ZEMCfgRep(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header)
    : ZEMCmdStarterRep(starter, parent, header) {
  // Kept with its parameter, filled per workbench below.
  static const ZEMUnicodeString help = [] {
    ZEMUnicodeString text;
    if (const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get("ZEMConfigurationHeader"))
      catalog->GetMessage("HelpMessage", text);
    return text;
  }();
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  if (!frame) {
    ZEMReportCheck("l_ZEMApplicationFrame::GetFrame()", __FILE__, __LINE__);
    return;
  }
  ZEMCmdWorkshop* workshop = frame->GetCurrentWorkshop();
  _workshop = workshop;
  ZEMCmdWorkbench* first = workshop ? workshop->GetWorkbench() : nullptr;
  // There is nothing to choose between unless a visible workbench follows the first one, so no
  // submenu is made and _submenu stays unset.
  if (!parent || !first || !first->GetNextVisible()) return;
  auto* submenu = new ZEMDlgSubMenu(parent, ZEMString("ViewConfiguration"), 0);
  _submenu = submenu;
  submenu->SetFather(this);
  if (header) submenu->SetTitle(header->GetTitle());
  ZEMCmdWorkbench* current = workshop->GetCurrentWorkbench();
  for (ZEMCmdAccess* access = first; access; access = access->GetNextVisible()) {
    auto* workbench = dynamic_cast<ZEMCmdWorkbench*>(access);
    if (!workbench) continue;
    auto* item = new ZEMDlgRadioItem(submenu, workbench->GetCustomerName(), 0);
    const ZEMUnicodeString title = workbench->GetTitle();
    item->SetTitle(title);
    if (!help.IsEmpty()) item->SetHelp(ZEMMsgCatalog::SubstituteParameters(help, {title}));
    if (workbench == current) item->SetState(ZEMDlgChecked, 0);
    // The workbench travels as a plain pointer that holds no reference. The callback only compares
    // it and does not dereference it, so it may be out of date by then.
    AddAnalyseNotificationCB(item, item->GetRadIModifyNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMCfgRep::ChangeWorkbenchCB), static_cast<void*>(workbench));
  }
}

ZEMCfgRep::~ZEMCfgRep() {
  if (ZEMDlgSubMenu* submenu = _submenu.Get()) {
    // The handle is cleared before the deletion, so that nothing reached from Deletion finds the
    // submenu through this object.
    _submenu.Reset();
    if (!submenu->IsDestroyed()) submenu->Deletion();
  }
}

void ZEMCfgRep::ChangeWorkbenchCB(ZEMCommand*, ZEMNotification*, void* data) {
  ZEMCmdWorkshop* workshop = _workshop.Get();
  if (!workshop) return;
  // Only a workbench the workshop still has.
  for (ZEMCmdAccess* access = workshop->GetWorkbench(); access; access = access->GetNextVisible())
    if (auto* workbench = dynamic_cast<ZEMCmdWorkbench*>(access); workbench && static_cast<void*>(workbench) == data) {
      // The result is not kept, because the command requests its own destruction once it has made
      // the change.
      new ZEMChangeWorkbenchCommand(workshop, workbench);
      return;
    }
}
