#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMHandle.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIReframeCamera);

// Whether a camera asks the viewer to reframe, and on which 2D box.
class ExportedByZEMApplicationFrame ZEMIReframeCamera : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIReframeCamera);

public:
  // 0: the camera keeps its own position; otherwise the viewer reframes on
  // its content when the camera is applied.
  virtual void SetReframe(int reframe) = 0;
  virtual int GetReframe() = 0;
  // Four bounds, kept and handed on in the order given.
  virtual void Set2DBoundingBox(float b1, float b2, float b3, float b4) = 0;
  virtual void Get2DBoundingBox(float* b1, float* b2, float* b3, float* b4) = 0;
};

using ZEMIReframeCamera_var = ZEMHandle<ZEMIReframeCamera>;
