#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// An accelerator editor accepted a text; the opener reads it from the
// editor and applies it.
class ExportedByZEMApplicationFrame AccelModifNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  AccelModifNotification();
  ~AccelModifNotification() override;
};
