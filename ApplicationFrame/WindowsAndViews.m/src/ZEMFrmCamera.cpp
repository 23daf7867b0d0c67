/*
 * Holds a camera's name and type and the helpers its subclasses share for reframe flags,
 * references and byte output. A camera without ZEMIReframeCamera reads as flag 0 and ignores a new
 * flag.
 */
#include "ZEMFrmCamera.h"

#include <cstdlib>
#include <cstring>

#include "ZEMFrmStream.h"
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

ZEMICamera* ZEMFrmCamera::HandOn(ZEMFrmCamera* created) {
  if (!created) return nullptr;
  ZEMICamera* camera = created;
  // The interface reference is taken before the creator's is released, so the count does not touch
  // zero in between.
  camera->AddRef();
  created->Release();
  return camera;
}

// The caller frees *buffer with std::free, and only when length is nonzero.
void ZEMFrmCamera::HandOutBytes(const ZEMFrmStream& stream, void** buffer, unsigned int& length) {
  length = 0;
  const auto size = static_cast<std::size_t>(stream.GetLength());
  if (!buffer || size == 0) return;
  *buffer = std::malloc(size);
  if (!*buffer) return;
  std::memcpy(*buffer, stream.GetBuffer(), size);
  length = static_cast<unsigned int>(size);
}
