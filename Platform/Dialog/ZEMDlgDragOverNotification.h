#pragma once
#include "ZEMDialogExport.h"
#include "ZEMDlgDragDropNotification.h"

// Sent by a widget a drag moves over.
class ExportedByZEMDialog ZEMDlgDragOverNotification : public ZEMDlgDragDropNotification {
  ZEMDeclareClass;

public:
  ZEMDlgDragOverNotification() = default;
};
