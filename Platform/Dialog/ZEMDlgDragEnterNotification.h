#pragma once
#include "ZEMDialogExport.h"
#include "ZEMDlgDragDropNotification.h"

// Sent by a widget a drag enters.
class ExportedByZEMDialog ZEMDlgDragEnterNotification : public ZEMDlgDragDropNotification {
  ZEMDeclareClass;

public:
  ZEMDlgDragEnterNotification() = default;
};
