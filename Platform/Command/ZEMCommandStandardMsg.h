#pragma once
#include "ZEMCommandExport.h"
#include "ZEMNotification.h"

// A status-change message (a ZEMCommandMsg value), sent by
// ZEMCommand::RequestStatusChange to the command's selector.
// Made in DeleteAfterDispatch mode: SendNotification takes it over.
class ExportedByZEMCommand ZEMCommandStandardMsg : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMCommandStandardMsg(int message);
  ~ZEMCommandStandardMsg() override;

  int GetCommandMessage() const { return _message; }

private:
  int _message;
};
