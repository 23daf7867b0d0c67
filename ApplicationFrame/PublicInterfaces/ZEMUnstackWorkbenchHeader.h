#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The exit button of a stacked or delegated edit context: library
// "ZEMDialogEngine", command class "ZEMLeaveEditStateCmd", made unavailable.
class ExportedByZEMApplicationFrame ZEMUnstackWorkbenchHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMUnstackWorkbenchHeader(const ZEMString& identifier);
  ~ZEMUnstackWorkbenchHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMUnstackWorkbenchHeader(ZEMCommandHeader* source);
};
