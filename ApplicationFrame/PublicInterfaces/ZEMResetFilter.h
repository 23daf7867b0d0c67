#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// A selection filter message that resets the selection filter.
class ExportedByZEMApplicationFrame ZEMResetFilter : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMResetFilter();
  ZEMResetFilter(const ZEMResetFilter& other);
  ZEMResetFilter& operator=(const ZEMResetFilter& other);
  ~ZEMResetFilter() override;
};
