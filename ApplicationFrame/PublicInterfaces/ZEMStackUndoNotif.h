#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

class ZEMUndoRequest;

// The request was pushed on the undo stack.
// Sent by the undo engines; listeners subscribe on an engine under the class
// name and must not keep it.
class ExportedByZEMApplicationFrame ZEMStackUndoNotif : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMStackUndoNotif(ZEMUndoRequest* request = nullptr);
  // The request is not referenced: this only forgets it.
  ~ZEMStackUndoNotif() override;
  static ZEMStackUndoNotif* CreateItself();

  ZEMUndoRequest* request;
};
