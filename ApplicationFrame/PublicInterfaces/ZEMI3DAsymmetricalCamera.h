#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMHandle.h"
#include "ZEMI3DCamera.h"

class ZEMViewer;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMI3DAsymmetricalCamera);

// A 3D camera with an asymmetrical frustum; implemented by other modules.
// Applying it to a viewer is its own business (ApplyToViewer) when it is
// asymmetrical or the viewer's main viewpoint has a projection direction.
class ExportedByZEMApplicationFrame ZEMI3DAsymmetricalCamera : public virtual ZEMI3DCamera {
  ZEMDeclareInterface(ZEMI3DAsymmetricalCamera);

public:
  virtual int IsAsymmetrical() = 0;
  // The frustum's shift of its centre, as fractions of its width and height.
  virtual void GetFrustumShift(double& x, double& y) = 0;
  virtual void SetFrustumShift(double x, double y) = 0;
  virtual void ApplyToViewer(ZEMViewer* viewer) = 0;
};

using ZEMI3DAsymmetricalCamera_var = ZEMHandle<ZEMI3DAsymmetricalCamera>;
