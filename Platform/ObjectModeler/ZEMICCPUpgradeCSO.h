#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMObjectModelerExport.h"
#include "ZEMResult.h"

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMICCPUpgradeCSO);

// A container that decides what becomes selected after a cut-and-paste
// operation made objects.
class ExportedByZEMObjectModeler ZEMICCPUpgradeCSO : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMICCPUpgradeCSO);

public:
  // The elements to select for objects.
  virtual ZEMListValZEMBaseUnknown_var UpgradeCSO(const ZEMListValZEMBaseUnknown_var& objects) = 0;
};
using ZEMICCPUpgradeCSO_var = ZEMHandle<ZEMICCPUpgradeCSO>;
