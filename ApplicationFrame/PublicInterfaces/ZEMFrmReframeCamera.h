#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMExtension.h"
#include "ZEMIReframeCamera.h"

// The reframe flag and 2D box of a camera (2D, 3D, or another module's
// feature camera), made with the camera at its first query and gone with
// it. A new one holds flag 0 and the box (0, 1, 0, 1). Copying a camera does
// not copy it.
class ExportedByZEMApplicationFrame ZEMFrmReframeCamera : public ZEMExtension, public ZEMIReframeCamera {
  ZEMDeclareClass;

public:
  ZEMFrmReframeCamera();
  ~ZEMFrmReframeCamera() override;
  static ZEMFrmReframeCamera* CreateItself() { return new ZEMFrmReframeCamera(); }

  HRESULT QueryInterface(const IID& iid, void** out) override;

  void SetReframe(int reframe) override { _reframe = reframe; }
  int GetReframe() override { return _reframe; }
  void Set2DBoundingBox(float b1, float b2, float b3, float b4) override;
  void Get2DBoundingBox(float* b1, float* b2, float* b3, float* b4) override;

private:
  int _reframe = 0;
  float _box[4] = {0.0f, 1.0f, 0.0f, 1.0f};
};
