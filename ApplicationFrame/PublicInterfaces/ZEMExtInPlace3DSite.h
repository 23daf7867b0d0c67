#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMInPlace3DSite.h"
#include "ZEMMathTransformation.h"

// Default 3D site, from which modules derive theirs: it keeps a model
// matrix (identity at first) and gives no local transformation.
class ExportedByZEMApplicationFrame ZEMExtInPlace3DSite : public ZEMInPlace3DSite {
  ZEMDeclareClass;

public:
  ZEMExtInPlace3DSite();
  ~ZEMExtInPlace3DSite() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;

  // 1 for a null matrix.
  HRESULT GetModelMatrix(ZEMMathTransformation* matrix) override;
  // 1: no local transformation is given.
  HRESULT GetLocalTransfo(ZEMMathTransformation* matrix, ZEMBaseUnknown* context) override;
  // The parent's model matrix times this site's local transformation (with
  // the parent as context); 1 and nothing changed for a null parent.
  HRESULT ComputeModelMatrix(ZEMInPlace3DSite* parent) override;
  // Answers 1.
  HRESULT CanDrawBoundingBox(ZEMBaseUnknown* context) override;

private:
  ZEMMathTransformation _modelMatrix;
};
