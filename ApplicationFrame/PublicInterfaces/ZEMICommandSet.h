#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMList.h"
#include "ZEMResult.h"
#include "ZEMString.h"

class ZEMStackableCommandSet;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMICommandSet);

// How a module declares the command sets of a workshop, workbench or add-in:
// implemented on the late type named by that component's name followed by
// "_init".
class ExportedByZEMApplicationFrame ZEMICommandSet : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMICommandSet);

public:
  virtual HRESULT EnumTopics(ZEMListValZEMString& topics) = 0;
  // The set of topic (the caller's reference), or null.
  virtual HRESULT GetCommandSet(ZEMString const& topic, ZEMStackableCommandSet** set) = 0;
};

using ZEMICommandSet_var = ZEMHandle<ZEMICommandSet>;
