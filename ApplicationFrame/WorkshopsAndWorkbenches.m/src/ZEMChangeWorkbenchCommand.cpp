/*
 * Switches the workshop to another workbench once, from a notification the command sends to
 * itself, and not inside the caller's own callback. The constructor subscribes before it sends;
 * ChangeCB unsubscribes, makes the switch and requests the command's destruction.
 */
#include "ZEMChangeWorkbenchCommand.h"

#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMChangeWorkbenchCommand, Component, ZEMCommand, "ApplicationFrame");

ZEMChangeWorkbenchCommand::ZEMChangeWorkbenchCommand(ZEMCmdWorkshop* workshop, ZEMCmdWorkbench* workbench)
    : ZEMCommand(ZEMString("ChqngeWorkbench"), ZEMCommandModeBackground), _workshop(workshop), _workbench(workbench) {
  _cookie =
      AddAnalyseNotificationCB(nullptr, "ZEMNotification", ZEMCommandMethodCast(&ZEMChangeWorkbenchCommand::ChangeCB));
  SendNotification(this, new ZEMNotification(nullptr, ZEMNotification::DeleteAfterDispatch));
}

ZEMChangeWorkbenchCommand::~ZEMChangeWorkbenchCommand() {
  _workshop = nullptr;
  _workbench = nullptr;
}

void ZEMChangeWorkbenchCommand::ChangeCB(ZEMCommand*, ZEMNotification*, void*) {
  if (!_cookie) return;
  // Unsubscribed before the switch, so a notification arriving during it finds a zero cookie and
  // returns.
  RemoveAnalyseNotificationCB(_cookie);
  _cookie = 0;
  if (ZEMCmdWorkshop* workshop = _workshop.Get()) workshop->SetCurrentWorkbench(_workbench.Get());
  RequestDelayedDestruction();
}
