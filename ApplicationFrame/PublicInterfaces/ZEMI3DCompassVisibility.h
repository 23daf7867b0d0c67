/*
 * Lets other modules show, hide and query a 3D compass through an abstract interface.
 */
#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMResult.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMI3DCompassVisibility);

// Whether a window shows its 3D compass, defined for other modules.
class ExportedByZEMApplicationFrame ZEMI3DCompassVisibility : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMI3DCompassVisibility);

public:
  virtual HRESULT ShowCompass() = 0;
  virtual HRESULT HideCompass() = 0;
  // The answer comes back through shown; the HRESULT is a separate status and must not be read as
  // the visibility.
  virtual HRESULT IsCompassShown(unsigned char* shown) = 0;
};

using ZEMI3DCompassVisibility_var = ZEMHandle<ZEMI3DCompassVisibility>;
