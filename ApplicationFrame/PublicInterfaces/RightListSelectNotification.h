#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// The selection of a two-list frame's right list changed.
class ExportedByZEMApplicationFrame RightListSelectNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  RightListSelectNotification();
  ~RightListSelectNotification() override;
};
