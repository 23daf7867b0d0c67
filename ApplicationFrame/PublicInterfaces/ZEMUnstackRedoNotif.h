#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// A request left the redo stack.
// Sent by the undo engines; listeners subscribe on an engine under the class
// name and must not keep it.
class ExportedByZEMApplicationFrame ZEMUnstackRedoNotif : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMUnstackRedoNotif();
  ~ZEMUnstackRedoNotif() override;
  static ZEMUnstackRedoNotif* CreateItself();
};
