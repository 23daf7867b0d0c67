#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"

class ZEMMathTransformation;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMInPlace3DSite);

// A site placed in 3D: where the objects it hosts stand in its container's
// space. Every operation answers 0 on success.
class ExportedByZEMApplicationFrame ZEMInPlace3DSite : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMInPlace3DSite);

public:
  // Copies the site's model matrix into matrix.
  virtual HRESULT GetModelMatrix(ZEMMathTransformation* matrix) = 0;
  // The site's own transformation relative to the object above it.
  virtual HRESULT GetLocalTransfo(ZEMMathTransformation* matrix, ZEMBaseUnknown* context) = 0;
  // The model matrix becomes the parent's model matrix times the local
  // transformation.
  virtual HRESULT ComputeModelMatrix(ZEMInPlace3DSite* parent) = 0;
  virtual HRESULT CanDrawBoundingBox(ZEMBaseUnknown* context) = 0;
};

using ZEMInPlace3DSite_var = ZEMHandle<ZEMInPlace3DSite>;
