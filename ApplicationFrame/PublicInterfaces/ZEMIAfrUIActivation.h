#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIAfrUIActivation);

// A hook on the UI activation of the objects of one class. A hook is a
// class of its own that supports the interface named "ZEMI" + the object's
// class name + "UIActivated"; the frame makes a transient component of it
// and asks it for this interface.
class ExportedByZEMApplicationFrame ZEMIAfrUIActivation : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIAfrUIActivation);

public:
  // After the object was UI-activated; the answer is ignored.
  virtual HRESULT OnUIActivation() = 0;
  // Before the object is UI-deactivated: E_FAIL stops the deactivation.
  virtual HRESULT OnUIDeactivation() = 0;
};
