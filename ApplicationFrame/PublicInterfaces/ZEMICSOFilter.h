#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMResult.h"
#include "ZEMString.h"

class ZEMCSO;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMICSOFilter);

// An interface a UI-activable object may implement to decide what an action
// ("Copy", "DragDropMove", ... or "" for reading the selection) may do with
// the current selection while the object is UI-active.
class ExportedByZEMApplicationFrame ZEMICSOFilter : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMICSOFilter);

public:
  // 0 when the action is permitted; for "DragDropMove" and "DragDropCopy"
  // 0x40100 grants it; other non-negative answers are success codes, a
  // negative one refuses.
  virtual HRESULT IsActionAllowed(const ZEMString& action, ZEMCSO* selection) = 0;
  // Appends to objects what the action works on for that selection; a
  // negative code on failure.
  virtual HRESULT SelectionToObjects(const ZEMString& action, ZEMCSO* selection,
                                     ZEMListValZEMBaseUnknown_var& objects) = 0;
};
using ZEMICSOFilter_var = ZEMHandle<ZEMICSOFilter>;
