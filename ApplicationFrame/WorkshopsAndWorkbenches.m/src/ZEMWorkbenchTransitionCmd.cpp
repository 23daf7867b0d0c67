/*
 * Runs one workbench transition as a background command, then asks for its own delayed
 * destruction, so an instance serves a single activation.
 */
#include "ZEMWorkbenchTransitionCmd.h"

#include "ZEMWorkbench.h"

ZEMImplementClass(ZEMWorkbenchTransitionCmd, Component, ZEMCommand, "ApplicationFrame");

ZEMWorkbenchTransitionCmd::ZEMWorkbenchTransitionCmd(const ZEMString& workbench)
    : ZEMCommand(ZEMString("WorkbenchTransitionCmd"), ZEMCommandModeBackground),
      _workbench(workbench.IsNull() ? ZEMString("") : workbench) {}

ZEMWorkbenchTransitionCmd::~ZEMWorkbenchTransitionCmd() = default;

int ZEMWorkbenchTransitionCmd::Activate(ZEMCommand*, ZEMNotification*) {
  // An empty name starts no transition, yet the command still goes away.
  if (!_workbench.IsEmpty()) ZEMWorkbench::DoTransition(_workbench);
  RequestDelayedDestruction();
  return 0;
}
