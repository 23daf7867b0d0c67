#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMFormat.h"
#include "ZEMHandle.h"
#include "ZEMObjectModelerExport.h"
#include "ZEMResult.h"

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMICopyAdditionalFormat);

// One more format, with its data, that a copy puts on the channel.
class ExportedByZEMObjectModeler ZEMICopyAdditionalFormat : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMICopyAdditionalFormat);

public:
  // The format and data object for objects; a negative code when there is
  // none.
  virtual HRESULT GetAdditionalFormat(const ZEMListValZEMBaseUnknown_var& objects, const ZEMFormat*& format,
                                      ZEMBaseUnknown_var& data) = 0;
};
using ZEMICopyAdditionalFormat_var = ZEMHandle<ZEMICopyAdditionalFormat>;
