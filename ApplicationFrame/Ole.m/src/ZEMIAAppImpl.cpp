/*
 * Implements the automation entry object, from which a client reaches the application interface of
 * the current frame. It offers no type information and keeps a process-wide pointer to the object
 * last announced through SetLastCreated.
 */
#include "ZEMIAAppImpl.h"

#include "ZEMApplicationFrame.h"
#include "ZEMIAApplication.h"
#include "ZEMOleTrace.h"

// Fixed: the registration of the automation server names them.
const IID IID_ZEMIAApp = {0x5A454D10, 0x4F52, 0x5649, {0x58, 0x41, 0x55, 0x54, 0x4F, 0x41, 0x50, 0x01}};
const CLSID CLSID_ZEMIAAppObj = {0x5A454D11, 0x4F52, 0x5649, {0x58, 0x41, 0x55, 0x54, 0x4F, 0x41, 0x50, 0x02}};
const GUID LIBID_ZEMIA_APP_ITF = {0x5A454D12, 0x4F52, 0x5649, {0x58, 0x41, 0x55, 0x54, 0x4F, 0x41, 0x50, 0x03}};

namespace {
// Not a counted reference: the destructor clears it when it designates the dying object, so it
// does not outlive that object.
ZEMIAAppImpl* lastCreated = nullptr;
}  // namespace

ZEMIAAppImpl::~ZEMIAAppImpl() {
  if (lastCreated == this) lastCreated = nullptr;
}

ZEMIAAppImpl* ZEMIAAppImpl::GetLastCreated() { return lastCreated; }
void ZEMIAAppImpl::SetLastCreated(ZEMIAAppImpl* object) { lastCreated = object; }

HRESULT ZEMIAAppImpl::get_ZEMIA(ZEMIAApplication*& out) {
  ZEMOleTraceCall("ZEMIAAppImpl::get_ZEMIA", this);
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  if (!frame) return E_FAIL;
  out = nullptr;
  return frame->QueryInterface(IID_ZEMIAApplication, reinterpret_cast<void**>(&out));
}

HRESULT ZEMIAAppImpl::get_XMK(ZEMIAApplication*& out) {
  ZEMOleTraceCall("ZEMIAAppImpl::get_XMK", this);
  // Calling through the interface pointer gives both properties the same answer.
  ZEMIAApp* self = this;
  return self->get_ZEMIA(out);
}

HRESULT ZEMIAAppImpl::GetTypeInfoCount(unsigned int* out) {
  if (!out) return E_POINTER;
  *out = 0;
  return S_OK;
}

IUnknown* ZEMIAAppImpl::InternalQueryInterface(const IID& iid) {
  // One cast for all three identifiers keeps a single address for the object. No reference is
  // added here.
  if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_ZEMIAApp) return static_cast<ZEMIAApp*>(this);
  return nullptr;
}
