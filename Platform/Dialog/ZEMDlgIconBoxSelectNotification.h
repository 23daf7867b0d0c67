#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by an icon box whose selection the user (or a notifying SetSelect) changed;
// the box's GetSelect() tells the new 0-based position.
class ExportedByZEMDialog ZEMDlgIconBoxSelectNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgIconBoxSelectNotification() = default;
};
