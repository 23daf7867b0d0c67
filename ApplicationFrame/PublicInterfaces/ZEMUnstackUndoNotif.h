#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

class ZEMUndoRequest;

// The request left the undo stack (taken for an undo, removed, absorbed
// into another request or purged at the limit).
// Sent by the undo engines; listeners subscribe on an engine under the class
// name and must not keep it.
class ExportedByZEMApplicationFrame ZEMUnstackUndoNotif : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMUnstackUndoNotif(ZEMUndoRequest* request = nullptr);
  // The request is not referenced: this only forgets it.
  ~ZEMUnstackUndoNotif() override;
  static ZEMUnstackUndoNotif* CreateItself();

  ZEMUndoRequest* request;
};
