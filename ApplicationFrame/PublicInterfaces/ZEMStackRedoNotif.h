#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// A request was pushed on the redo stack.
// Sent by the undo engines; listeners subscribe on an engine under the class
// name and must not keep it.
class ExportedByZEMApplicationFrame ZEMStackRedoNotif : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMStackRedoNotif();
  ~ZEMStackRedoNotif() override;
  static ZEMStackRedoNotif* CreateItself();
};
