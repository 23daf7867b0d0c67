#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

class ZEMUndoRequest;

// The request is about to be redone.
// Sent by the undo engines; listeners subscribe on an engine under the class
// name and must not keep it.
class ExportedByZEMApplicationFrame ZEMBeforeRedoNotif : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMBeforeRedoNotif(ZEMUndoRequest* request = nullptr);
  // The request is not referenced: this only forgets it.
  ~ZEMBeforeRedoNotif() override;
  static ZEMBeforeRedoNotif* CreateItself();

  ZEMUndoRequest* request;
};
