#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// The undo stack was hidden or shown again, or the engine's availability
// changed.
// Sent by the undo engines; listeners subscribe on an engine under the class
// name and must not keep it.
class ExportedByZEMApplicationFrame ZEMChangeDoAvailabilityNotif : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMChangeDoAvailabilityNotif();
  ~ZEMChangeDoAvailabilityNotif() override;
  static ZEMChangeDoAvailabilityNotif* CreateItself();
};
