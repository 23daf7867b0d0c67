#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMHandle.h"
#include "ZEMI3DCamera.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMI3DAsymmetricalCamera);

// A 3D camera with an asymmetrical frustum; implemented by other modules.
class ExportedByZEMApplicationFrame ZEMI3DAsymmetricalCamera : public virtual ZEMI3DCamera {
  ZEMDeclareInterface(ZEMI3DAsymmetricalCamera);
};

using ZEMI3DAsymmetricalCamera_var = ZEMHandle<ZEMI3DAsymmetricalCamera>;
