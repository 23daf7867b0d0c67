#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMList.h"
#include "ZEMNotification.h"

// A completed change of a current selection: the elements added and those
// removed since the previous change was sent, in their order. Subscribers
// on a selection register under its class name. The elements are valid
// during the callback only.
class ExportedByZEMApplicationFrame ZEMCSOChangeNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMCSOChangeNotification();
  ZEMCSOChangeNotification(const ZEMCSOChangeNotification& other);
  ZEMCSOChangeNotification& operator=(const ZEMCSOChangeNotification& other);
  // Releases nothing: the lists hold no references of their own.
  ~ZEMCSOChangeNotification() override;

  ZEMListPtrZEMBaseUnknown _AddedElements;
  ZEMListPtrZEMBaseUnknown _RemovedElements;
};
