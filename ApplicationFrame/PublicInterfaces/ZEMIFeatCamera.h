#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMHandle.h"
#include "ZEMI3DCamera.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIFeatCamera);

// A camera that is a feature of a document; implemented by other modules.
class ExportedByZEMApplicationFrame ZEMIFeatCamera : public virtual ZEMI3DCamera {
  ZEMDeclareInterface(ZEMIFeatCamera);
};

using ZEMIFeatCamera_var = ZEMHandle<ZEMIFeatCamera>;
