#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// The redo stack was emptied.
// Sent by the undo engines; listeners subscribe on an engine under the class
// name and must not keep it.
class ExportedByZEMApplicationFrame ZEMDeleteAllRedoNotif : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDeleteAllRedoNotif();
  ~ZEMDeleteAllRedoNotif() override;
  static ZEMDeleteAllRedoNotif* CreateItself();
};
