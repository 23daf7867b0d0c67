#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"

class ZEMDialog;

// The dialog objects one model object made in a toolbar (see
// ZEMIAfrDialog::CreateRep).
class ExportedByZEMApplicationFrame ZEMAfrDialogRep : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  ZEMAfrDialogRep();
  ~ZEMAfrDialogRep() override;

  // The model object, as its implementation object.
  virtual ZEMBaseUnknown* GetModelID() = 0;
  virtual void SetModelID(ZEMBaseUnknown* model) = 0;
  virtual int GetDlgCount() = 0;
  // Counted from 1; null outside 1..GetDlgCount() and once the object is gone.
  virtual ZEMDialog* GetDialog(int i) = 0;
  // The parent dialog given at construction, null once gone.
  virtual ZEMDialog* GetParent() = 0;
};
