#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMUnicodeString.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIHelp);

// The help identifier of an object: the page of the documentation that
// describes it. Headers answer it for their command (through a tie), and a
// command that answers it receives its header's identifier when started.
class ExportedByZEMApplicationFrame ZEMIHelp : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIHelp);

public:
  virtual ZEMUnicodeString GetContextualHelp() = 0;
  virtual HRESULT SetContextualHelp(const ZEMUnicodeString& helpId) = 0;
};
