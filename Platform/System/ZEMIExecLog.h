#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMSystemExport.h"

class ZEMIExecLogArticle;

ZEMDeclareIID(ExportedByZEMSystem, ZEMIExecLog);

// The execution journal: a log of the operations that run, written as
// articles. It announces each new article with a ZEMLoggingNotification
// on its callback manager.
class ExportedByZEMSystem ZEMIExecLog : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIExecLog);

public:
  // The newest article with one reference for the caller; S_OK, or E_FAIL
  // and null when the journal holds none.
  virtual HRESULT GetLastArticle(ZEMIExecLogArticle** article) = 0;
};
