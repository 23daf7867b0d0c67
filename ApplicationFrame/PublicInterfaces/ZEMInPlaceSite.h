#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMInPlaceSite);

// An object that hosts the UI activation of the objects below it on a path.
// Every document is one (the outermost site).
class ExportedByZEMApplicationFrame ZEMInPlaceSite : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMInPlaceSite);

public:
  // 0 refuses the activation of any object below this site.
  virtual int CanInPlaceActivate() = 0;
  // Told of the activation and deactivation of the hosted object; the
  // answers are not looked at.
  virtual int OnInPlaceActivate() = 0;
  virtual int OnUIActivate() = 0;
  virtual int OnInPlaceDeactivate() = 0;
  virtual int OnUIDeactivate() = 0;
};

using ZEMInPlaceSite_var = ZEMHandle<ZEMInPlaceSite>;
