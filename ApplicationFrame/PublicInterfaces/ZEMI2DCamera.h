/*
 * Gives abstract access to the placement of a 2D camera, adding an origin and one scale factor to
 * the name, type, streaming and copying that ZEMICamera declares.
 */
#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMHandle.h"
#include "ZEMICamera.h"
#include "ZEMMathPoint2D.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMI2DCamera);

// The geometry of a 2D camera.
class ExportedByZEMApplicationFrame ZEMI2DCamera : public virtual ZEMICamera {
  ZEMDeclareInterface(ZEMI2DCamera);

public:
  virtual ZEMMathPoint2D GetOrigin() = 0;
  virtual void SetOrigin(const ZEMMathPoint2D& origin) = 0;
  virtual double GetScale() = 0;
  virtual void SetScale(double scale) = 0;
};

using ZEMI2DCamera_var = ZEMHandle<ZEMI2DCamera>;
