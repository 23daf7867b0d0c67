#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// The user changed the favourites of a two-list frame (added, removed,
// reordered or dragged out); the owner reads the right list and saves it.
class ExportedByZEMApplicationFrame RightListModifyNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  RightListModifyNotification();
  ~RightListModifyNotification() override;
};
