#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMInterfacesExport.h"
#include "ZEMOleAutomation.h"

class ZEMIAViewpoint2D;
class ZEMIAViewpoint3D;
ZEMDeclareIID(ExportedByZEMInterfaces, ZEMIACamera);

// A named camera as automation sees it, of the 2D or the 3D kind. What is
// written through it reaches the camera and the automation journal.
class ExportedByZEMInterfaces ZEMIACamera : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIACamera);

public:
  // E_INVALIDARG for a null or empty name, nothing renamed.
  virtual HRESULT put_Name(BSTR name) = 0;
  // The camera's live automation viewpoint of its kind, one reference;
  // E_NOINTERFACE (and null) for a camera of the other kind.
  virtual HRESULT get_Viewpoint2D(ZEMIAViewpoint2D** viewpoint) = 0;
  virtual HRESULT get_Viewpoint3D(ZEMIAViewpoint3D** viewpoint) = 0;
};
