#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMObjectModelerExport.h"

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMIContainer);

// A container of a document's objects: its members that answer an interface.
class ExportedByZEMObjectModeler ZEMIContainer : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIContainer);

public:
  virtual ZEMListValZEMBaseUnknown_var ListMembers(const char* interfaceName) = 0;
  // The same listing, appended to members; answers a result code.
  virtual int ListMembers(const char* interfaceName, ZEMListValZEMBaseUnknown_var& members) = 0;
};
using ZEMIContainer_var = ZEMHandle<ZEMIContainer>;
