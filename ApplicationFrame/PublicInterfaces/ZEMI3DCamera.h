/*
 * Gives abstract read and write access to the viewpoint of a 3D camera, on top of what ZEMICamera
 * declares. The base is virtual, so an object that reaches ZEMICamera by several such interfaces
 * holds it once.
 */
#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMHandle.h"
#include "ZEMICamera.h"
#include "ZEMMathDirection.h"
#include "ZEMMathPoint.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMI3DCamera);

// The geometry of a 3D camera: eye, sight, up vector, focus, angle, zoom.
class ExportedByZEMApplicationFrame ZEMI3DCamera : public virtual ZEMICamera {
  ZEMDeclareInterface(ZEMI3DCamera);

public:
  virtual ZEMMathPoint GetOrigin() = 0;
  virtual ZEMMathDirection GetDirection() = 0;
  virtual ZEMMathDirection GetZenith() = 0;
  virtual ZEMMathPoint GetTarget() = 0;
  virtual void SetOrigin(const ZEMMathPoint& origin) = 0;
  virtual void SetDirection(const ZEMMathDirection& direction) = 0;
  virtual void SetZenith(const ZEMMathDirection& zenith) = 0;
  virtual void SetTarget(const ZEMMathPoint& target) = 0;
  virtual double GetViewAngle() = 0;
  virtual void SetViewAngle(double angle) = 0;
  virtual double GetZoom() = 0;
  virtual void SetZoom(double zoom) = 0;
  // ZEMICamera can only read the type; code that must change it needs this interface, as
  // ZEMI2DCamera has no setter.
  virtual void SetType(ZEMCameraType type) = 0;
};

using ZEMI3DCamera_var = ZEMHandle<ZEMI3DCamera>;
