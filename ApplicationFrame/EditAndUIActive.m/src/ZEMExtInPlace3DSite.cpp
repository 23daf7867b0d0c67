/*
 * Stores an object's model matrix, built by ComputeModelMatrix as the parent site's matrix times
 * the object's local one. GetModelMatrix only copies the stored result, so the parent has to be
 * computed before its children.
 */
#include "ZEMExtInPlace3DSite.h"

ZEMImplementClass(ZEMExtInPlace3DSite, Component, ZEMBaseUnknown, "ApplicationFrame");

ZEMExtInPlace3DSite::ZEMExtInPlace3DSite() = default;
ZEMExtInPlace3DSite::~ZEMExtInPlace3DSite() = default;

HRESULT ZEMExtInPlace3DSite::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMInPlace3DSite>(this, iid, out)) return S_OK;
  return ZEMBaseUnknown::QueryInterface(iid, out);
}

HRESULT ZEMExtInPlace3DSite::GetModelMatrix(ZEMMathTransformation* matrix) {
  if (!matrix) return 1;
  *matrix = _modelMatrix;
  return S_OK;
}

// A derived class supplies the local transformation. The value 1 is not a FAILED code, so callers
// have to compare with 0, as PathProduct does.
HRESULT ZEMExtInPlace3DSite::GetLocalTransfo(ZEMMathTransformation*, ZEMBaseUnknown*) { return 1; }

HRESULT ZEMExtInPlace3DSite::ComputeModelMatrix(ZEMInPlace3DSite* parent) {
  if (!parent) return 1;
  ZEMMathTransformation parentMatrix;
  parent->GetModelMatrix(&parentMatrix);
  ZEMMathTransformation local;
  GetLocalTransfo(&local, parent);
  _modelMatrix = parentMatrix * local;
  return S_OK;
}

HRESULT ZEMExtInPlace3DSite::CanDrawBoundingBox(ZEMBaseUnknown*) { return 1; }
