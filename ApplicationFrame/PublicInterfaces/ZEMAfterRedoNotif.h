#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// The redo announced before is over.
// Sent by the undo engines; listeners subscribe on an engine under the class
// name and must not keep it.
class ExportedByZEMApplicationFrame ZEMAfterRedoNotif : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMAfterRedoNotif();
  ~ZEMAfterRedoNotif() override;
  static ZEMAfterRedoNotif* CreateItself();
};
