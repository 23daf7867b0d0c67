#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"

class ZEMCmdContainer;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIPDMInteropToolbar);

// A product-data-management module's contribution to the frame, asked
// only when "PDM_MERGE_TOOLBAR" is set: its headers while the frame makes
// its own, then the starters of the toolbar "PDM Interoperability".
class ExportedByZEMApplicationFrame ZEMIPDMInteropToolbar : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIPDMInteropToolbar);

public:
  virtual HRESULT CreateHeaders() = 0;
  virtual HRESULT FillToolbar(ZEMCmdContainer* toolbar) = 0;
};
