#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// A header over a set of dialog objects made representations for new
// elements; sent on the header's own callback manager, the header as sender.
class ExportedByZEMApplicationFrame ZEMSDOAddRepNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMSDOAddRepNotification();
  ~ZEMSDOAddRepNotification() override;
};
