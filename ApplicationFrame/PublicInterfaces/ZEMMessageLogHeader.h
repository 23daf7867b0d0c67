#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCheckHeader.h"
#include "ZEMSysWeakRef.h"

class l_ZEMApplicationFrame;

// Shows or hides the frame's message log. Its state is the log's: the log
// window sets it when it is shown or hidden, not the start.
class ExportedByZEMApplicationFrame ZEMMessageLogHeader : public ZEMCheckHeader {
  ZEMDeclareClass;

public:
  explicit ZEMMessageLogHeader(const ZEMString& identifier);
  ~ZEMMessageLogHeader() override;

  ZEMCommandHeader* Clone() override;
  // Toggles the log; the state is left to it.
  ZEMCommand* StartCommand() override;
  // Level 0: "ZEMMessageLogHeader"; deeper: the check header's.
  ZEMString GetResourceFile(int level) override;

protected:
  explicit ZEMMessageLogHeader(ZEMMessageLogHeader* source);

private:
  ZEMWeakRef<l_ZEMApplicationFrame> _frame;
};
