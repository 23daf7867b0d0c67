#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMString.h"

class ZEMCommand;
class ZEMDialog;
class ZEMDlgFrame;
class ZEMPathElement;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIEdit);

// An object edited by a command of its own instead of by UI activation.
class ExportedByZEMApplicationFrame ZEMIEdit : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIEdit);

public:
  // The command that edits the object the (selected) path designates, or
  // null when there is nothing to run.
  virtual ZEMCommand* Activate(ZEMPathElement* path) = 0;
  // Part of the interface; the frame calls neither.
  virtual ZEMDlgFrame* GetPanelItem(ZEMDialog* parent, const ZEMString& name) = 0;
  virtual ZEMDlgFrame* GetInPanelEditor() = 0;
};

using ZEMIEdit_var = ZEMHandle<ZEMIEdit>;
