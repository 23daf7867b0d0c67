/*
 * A marker interface with no methods of its own: a successful query for its identifier is all a
 * header has to answer.
 */
#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIHeaderSpecialize);

// Marks a header specialised by another module.
class ExportedByZEMApplicationFrame ZEMIHeaderSpecialize : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIHeaderSpecialize);
};

using ZEMIHeaderSpecialize_var = ZEMHandle<ZEMIHeaderSpecialize>;
