#pragma once
#include "ZEMDialogExport.h"
#include "ZEMDlgDragDropNotification.h"

// Sent by a widget a drag leaves.
class ExportedByZEMDialog ZEMDlgDragLeaveNotification : public ZEMDlgDragDropNotification {
  ZEMDeclareClass;

public:
  ZEMDlgDragLeaveNotification() = default;
};
