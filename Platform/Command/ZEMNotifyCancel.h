#pragma once
#include "ZEMCommandExport.h"
#include "ZEMNotification.h"

// Asks the command it is sent to to cancel itself.
// Made in DeleteAfterDispatch mode: SendNotification takes it over.
class ExportedByZEMCommand ZEMNotifyCancel : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMNotifyCancel();
  ~ZEMNotifyCancel() override;
};
