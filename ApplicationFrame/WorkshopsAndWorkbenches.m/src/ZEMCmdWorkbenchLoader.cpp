#include "ZEMCmdWorkbenchLoader.h"

#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMIWorkbench.h"
#include "ZEMObject.h"
#include "l_ZEMApplicationFrame.h"

namespace {
// The workbench's ZEMIWorkbench (one reference for the caller), or null.
ZEMIWorkbench* FindWorkbenchFactory(const ZEMString& name) {
  if (name.IsEmpty()) return nullptr;
  auto* object = new ZEMObject(name.ConvertToChar());
  void* out = nullptr;
  const HRESULT hr = object->QueryInterface(IID_ZEMIWorkbench, &out);
  object->Release();  // the interface, when found, keeps its object alive
  return SUCCEEDED(hr) ? static_cast<ZEMIWorkbench*>(out) : nullptr;
}
}  // namespace

ZEMCmdWorkbenchLoader::ZEMCmdWorkbenchLoader(const ZEMString& name, ZEMCmdWorkshop* owner)
    : _owner(owner), _name(name.IsNull() ? ZEMString("") : name) {}

ZEMCmdWorkbenchLoader::~ZEMCmdWorkbenchLoader() {
  if (ZEMCmdWorkbench* delegate = _delegate) {
    _delegate = nullptr;
    delegate->SetNext(nullptr);
    delegate->Release();
  }
}

void ZEMCmdWorkbenchLoader::LoadHeaders() {
  if (_loading) return;
  _loading = true;
  if (ZEMIWorkbench* workbench = FindWorkbenchFactory(_name)) {
    workbench->DeclareHeaders();
    workbench->Release();
  }
  _loading = false;
}

void ZEMCmdWorkbenchLoader::LoadAccessTree() {
  if (_delegate || _loading || !l_ZEMApplicationFrame::GetFrame()) return;
  _loading = true;
  if (ZEMIWorkbench* workbench = FindWorkbenchFactory(_name)) {
    if (_owner) _delegate = workbench->CreateAccessTree();
    workbench->Release();
  }
  _loading = false;
}

void ZEMCmdWorkbenchLoader::EnsureLoaded() {
  if (_delegate || _loading) return;
  LoadHeaders();
  LoadAccessTree();
}
