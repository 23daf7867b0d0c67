#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"

class ZEMFrmEditor;
class ZEMPathElement;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIInPlaceSiteVeto);

// A veto on the UI activation of a path, asked of every site of the path.
// A workbench may map this identifier to one of its own; the interface
// answered under that identifier must derive from this one.
class ExportedByZEMApplicationFrame ZEMIInPlaceSiteVeto : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIInPlaceSiteVeto);

public:
  // 0 lets the activation of path in editor go on; anything else vetoes it.
  virtual HRESULT CanInPlaceActivate(ZEMPathElement* path, ZEMFrmEditor* editor) = 0;
};

using ZEMIInPlaceSiteVeto_var = ZEMHandle<ZEMIInPlaceSiteVeto>;
