#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// The undo stack was emptied.
// Sent by the undo engines; listeners subscribe on an engine under the class
// name and must not keep it.
class ExportedByZEMApplicationFrame ZEMDeleteAllUndoNotif : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDeleteAllUndoNotif();
  ~ZEMDeleteAllUndoNotif() override;
  static ZEMDeleteAllUndoNotif* CreateItself();
};
