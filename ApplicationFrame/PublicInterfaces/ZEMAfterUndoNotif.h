#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// The undo of the request announced before is over.
// Sent by the undo engines; listeners subscribe on an engine under the class
// name and must not keep it.
class ExportedByZEMApplicationFrame ZEMAfterUndoNotif : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMAfterUndoNotif();
  ~ZEMAfterUndoNotif() override;
  static ZEMAfterUndoNotif* CreateItself();
};
