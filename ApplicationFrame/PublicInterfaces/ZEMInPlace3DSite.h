#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"

class ZEMMathTransformation;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMInPlace3DSite);

// The 3D site of an object edited in place: where it stands in its
// container's space.
class ExportedByZEMApplicationFrame ZEMInPlace3DSite : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMInPlace3DSite);

public:
  // Writes the site's model matrix into matrix.
  virtual void GetModelMatrix(ZEMMathTransformation& matrix) = 0;
};
