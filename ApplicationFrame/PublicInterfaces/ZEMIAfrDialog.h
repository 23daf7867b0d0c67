#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMResult.h"

class ZEMAfrDialogRep;
class ZEMDialog;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIAfrDialog);

// What a model object of a set of dialog objects implements to show its own
// dialog objects in the toolbar of a header over the set.
class ExportedByZEMApplicationFrame ZEMIAfrDialog : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIAfrDialog);

public:
  // Makes the dialog objects under parent; *rep receives their
  // representation with one reference for the caller.
  virtual HRESULT CreateRep(ZEMDialog* parent, ZEMAfrDialogRep** rep) = 0;
  // Brings the dialog objects up to date; any answer but 0 is a failure.
  virtual HRESULT UpdateRep(ZEMAfrDialogRep* rep, int mode) = 0;
  // The representation is going away.
  virtual HRESULT InvalidateRep(ZEMAfrDialogRep* rep) = 0;
};
