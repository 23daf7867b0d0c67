#include "ZEMFrmCamera.h"

#include "ZEMIReframeCamera.h"

ZEMImplementClass(ZEMFrmCamera, Component, ZEMBaseUnknown, ApplicationFrame);

ZEMFrmCamera::ZEMFrmCamera(const ZEMUnicodeString& name, ZEMCameraType type) : _type(type), _name(name) {}

ZEMFrmCamera::~ZEMFrmCamera() = default;

int ZEMFrmCamera::GetReframeFlag() {
  ZEMIReframeCamera_var reframe(static_cast<ZEMBaseUnknown*>(this));
  return reframe ? reframe->GetReframe() : 0;
}

void ZEMFrmCamera::SetReframeFlag(int flag) {
  ZEMIReframeCamera_var reframe(static_cast<ZEMBaseUnknown*>(this));
  if (reframe) reframe->SetReframe(flag);
}
