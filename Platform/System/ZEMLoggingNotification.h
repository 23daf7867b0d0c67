#pragma once
#include "ZEMNotification.h"
#include "ZEMSystemExport.h"

// Sent by the execution journal when it has written a new article.
class ExportedByZEMSystem ZEMLoggingNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMLoggingNotification();
  ~ZEMLoggingNotification() override;
};
