#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// The titles of the stacked requests changed: undo and redo titles must be
// read again.
// Sent by the undo engines; listeners subscribe on an engine under the class
// name and must not keep it.
class ExportedByZEMApplicationFrame ZEMChangeDoTitleNotif : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMChangeDoTitleNotif();
  ~ZEMChangeDoTitleNotif() override;
  static ZEMChangeDoTitleNotif* CreateItself();
};
