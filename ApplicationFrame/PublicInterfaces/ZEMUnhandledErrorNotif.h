#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// Sent by the application to itself when a runtime error reached the top of
// the event loop unhandled.
class ExportedByZEMApplicationFrame ZEMUnhandledErrorNotif : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMUnhandledErrorNotif();
  ~ZEMUnhandledErrorNotif() override;
};
