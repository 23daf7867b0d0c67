#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

class ZEMUndoRequest;

// The request is about to be undone.
// Sent by the undo engines; listeners subscribe on an engine under the class
// name and must not keep it.
class ExportedByZEMApplicationFrame ZEMBeforeUndoNotif : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMBeforeUndoNotif(ZEMUndoRequest* request = nullptr);
  // The request is not referenced: this only forgets it.
  ~ZEMBeforeUndoNotif() override;
  static ZEMBeforeUndoNotif* CreateItself();

  ZEMUndoRequest* request;
};
