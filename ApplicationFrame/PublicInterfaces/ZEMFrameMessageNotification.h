#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"
#include "ZEMUnicodeString.h"

// The text of a frame message (information, prompt, short prompt or log
// line), alive for one dispatch only. Exported for the tests and the main
// window's module.
class ExportedByZEMApplicationFrame ZEMFrameMessageNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMFrameMessageNotification();
  ~ZEMFrameMessageNotification() override;

  const ZEMUnicodeString& GetMessage() const { return _message; }
  void SetMessage(const ZEMUnicodeString& message) { _message = message; }

private:
  ZEMUnicodeString _message;
};
