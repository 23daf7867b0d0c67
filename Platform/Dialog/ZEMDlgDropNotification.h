#pragma once
#include "ZEMDialogExport.h"
#include "ZEMDlgDragDropNotification.h"

// Sent by a widget a drag is dropped on.
class ExportedByZEMDialog ZEMDlgDropNotification : public ZEMDlgDragDropNotification {
  ZEMDeclareClass;

public:
  ZEMDlgDropNotification() = default;
};
