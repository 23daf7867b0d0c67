#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by a widget the user starts dragging.
class ExportedByZEMDialog ZEMDlgDragButtonNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgDragButtonNotification() = default;
};
