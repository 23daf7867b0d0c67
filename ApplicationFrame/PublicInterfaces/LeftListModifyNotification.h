#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// The left list of a two-list frame changed (kept for owners; the frame sends
// none).
class ExportedByZEMApplicationFrame LeftListModifyNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  LeftListModifyNotification();
  ~LeftListModifyNotification() override;
};
