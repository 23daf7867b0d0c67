#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by the drag source when a drag ends without a drop (no drop effect).
class ExportedByZEMDialog ZEMDlgCancelDragNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgCancelDragNotification() = default;
};
