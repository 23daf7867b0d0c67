#pragma once
#include "ZEMCommandExport.h"
#include "ZEMNotification.h"

// Sent by a selector to the command it suspends.
// Made in DeleteAfterDispatch mode: SendNotification takes it over.
class ExportedByZEMCommand ZEMNotifyDesactivate : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMNotifyDesactivate();
  ~ZEMNotifyDesactivate() override;
};
