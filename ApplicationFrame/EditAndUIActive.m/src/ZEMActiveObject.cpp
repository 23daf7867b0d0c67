#include "ZEMActiveObject.h"

#include "ZEMFrmEditor.h"

ZEMImplementClass(ZEMActiveObject, Component, ZEMEventSubscriber, "ApplicationFrame");

ZEMActiveObject::ZEMActiveObject(ZEMFrmEditor* editor) : _editor(editor) {}

ZEMActiveObject::~ZEMActiveObject() = default;

HRESULT ZEMActiveObject::SetActivePathFromContext(ZEMPathElement* path, unsigned char flag) {
  if (!path) return E_FAIL;
  SetActivePathFromContext(*path, flag);
  return S_OK;
}

void ZEMActiveObject::SetActivePathFromContext(const ZEMPathElement& path, unsigned char) { _activePath = path; }

void ZEMActiveObject::SetUIActiveObjectFromContext(const ZEMPathElement& path) {
  _uiActivePath = path;
  _uiChanged = 1;
}

void ZEMActiveObject::NotifyNewUIActiveObject() {
  const unsigned char was = _uiChanged;
  _uiChanged = 0;
  if (!was) return;
  if (ZEMFrmEditor* current = ZEMFrmEditor::GetCurrentEditor())
    if (ZEMCallbackManager* manager = current->GetCallbackManager())
      manager->DispatchCallbacks(ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(), nullptr,
                                 static_cast<ZEMEventSubscriber*>(this));
}
