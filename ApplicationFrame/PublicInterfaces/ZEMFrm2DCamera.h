#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmCamera.h"
#include "ZEMI2DCamera.h"

// A 2D named camera: an origin and a scale; its type is always 2D. Its
// sub-stream: origin x, origin y, scale (doubles), the reframe flag (a
// 32-bit integer), and only when the flag is not 0 the four bounds of the
// reframe box (doubles): 28 or 60 bytes.
class ExportedByZEMApplicationFrame ZEMFrm2DCamera : public ZEMFrmCamera, public virtual ZEMI2DCamera {
  ZEMDeclareClass;

public:
  explicit ZEMFrm2DCamera(const ZEMUnicodeString& name);
  ZEMFrm2DCamera(const ZEMUnicodeString& name, const ZEMMathPoint2D& origin, double scale);
  ZEMFrm2DCamera(const ZEMFrm2DCamera&) = default;
  ZEMFrm2DCamera& operator=(const ZEMFrm2DCamera&) = default;
  ~ZEMFrm2DCamera() override;
  static ZEMFrm2DCamera* CreateItself() { return nullptr; }

  HRESULT QueryInterface(const IID& iid, void** out) override;

  ZEMMathPoint2D GetOrigin() override { return _origin; }
  void SetOrigin(const ZEMMathPoint2D& origin) override { _origin = origin; }
  double GetScale() override { return _scale; }
  void SetScale(double scale) override { _scale = scale; }

  void WriteToStream(void** buffer, unsigned int& length) override;
  void ReadFromStream(const void* buffer, unsigned int length) override;
  // Takes name, origin and scale of a 2D camera; anything else changes nothing.
  void CopyFrom(ZEMICamera* source) override;

  // ReadFromStream with its verdict: S_OK; S_FALSE when the bytes end before
  // the layout does (the rest reads as zeros); E_FAIL, with the camera
  // cleared and a trace, when a value is not finite or a box bound does not
  // fit a float.
  HRESULT ReadSubStream(const void* buffer, unsigned int length);

private:
  ZEMMathPoint2D _origin;
  double _scale = 1.0;
};
