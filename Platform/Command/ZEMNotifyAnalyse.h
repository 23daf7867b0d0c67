#pragma once
#include "ZEMCommandExport.h"
#include "ZEMNotification.h"

// A plain request to analyse, without content of its own.
// Made in DeleteAfterDispatch mode: SendNotification takes it over.
class ExportedByZEMCommand ZEMNotifyAnalyse : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMNotifyAnalyse();
  ~ZEMNotifyAnalyse() override;
};
