#include "ZEMTaskController.h"

#include <utility>

#include "ZEMDialog.h"
#include "ZEMSysWeakRef.h"

namespace {
ZEMWeakRef<ZEMDialog>& Panel() {
  static ZEMWeakRef<ZEMDialog> panel;
  return panel;
}
}  // namespace

void ZEMTaskController::Interrupt() {
  ZEMDialog* panel = Panel().Get();
  Panel().Reset();
  if (panel) panel->RequestDelayedDestruction();
}

void ZEMTaskController::SetProgressPanel(ZEMDialog* panel) { Panel() = ZEMWeakRef<ZEMDialog>(panel); }

ZEMDialog* ZEMTaskController::GetProgressPanel() { return Panel().Get(); }
