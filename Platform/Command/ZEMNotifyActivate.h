#pragma once
#include "ZEMCommandExport.h"
#include "ZEMNotification.h"

// Sent by a selector to the command it activates (or resumes).
// Made in DeleteAfterDispatch mode: SendNotification takes it over.
class ExportedByZEMCommand ZEMNotifyActivate : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMNotifyActivate();
  ~ZEMNotifyActivate() override;
};
