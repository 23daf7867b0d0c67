#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMCommandHeader;

// The start request the application sends to itself: start this header with
// this argument. Made with DeleteAfterDispatch: the sending hands it over.
class ExportedByZEMApplicationFrame ZEMInitCommandNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMInitCommandNotification(ZEMCommandHeader* header, const ZEMUnicodeString& argument);
  ~ZEMInitCommandNotification() override;

  // Null once the header is gone (not owned).
  ZEMCommandHeader* GetHeader() const;
  const ZEMUnicodeString& GetArgument() const { return _argument; }

private:
  ZEMSysWeakRef _header;
  ZEMUnicodeString _argument;
};
