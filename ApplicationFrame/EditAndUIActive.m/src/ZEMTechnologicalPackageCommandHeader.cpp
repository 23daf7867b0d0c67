/*
 * Makes a header available when the UI-active object of the current editor allows creation. Each
 * constructor ends in AddCB, which subscribes to the completed UI-active changes of the header's
 * editor and checks once; the destructor removes the subscription.
 */
#include "ZEMTechnologicalPackageCommandHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMFrmEditor.h"
#include "ZEMITPUIOwnerFinder.h"
#include "ZEMOmbClusterPublicService.h"
#include "ZEMPathElement.h"

ZEMImplementClass(ZEMTechnologicalPackageCommandHeader, Component, ZEMCommandHeader, "ApplicationFrame");
ZEMAfrImplementHeaderResourceFile(ZEMTechnologicalPackageCommandHeader, ZEMCommandHeader, "ZEMTechnologicalPackageCommandHeader")
ZEMAfrImplementHeaderFormsThen(ZEMTechnologicalPackageCommandHeader, ZEMCommandHeader, AddCB)

ZEMTechnologicalPackageCommandHeader::~ZEMTechnologicalPackageCommandHeader() { RemoveCB(); }

ZEMCommandHeader* ZEMTechnologicalPackageCommandHeader::Clone() {
  return new (std::nothrow) ZEMTechnologicalPackageCommandHeader(this);
}

void ZEMTechnologicalPackageCommandHeader::AddCB() {
  if (ZEMFrmEditor* editor = GetEditor())
    _uiActiveCallback = AddCallback(editor, ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(),
                                    ZEMSubscriberMethodCast(&ZEMTechnologicalPackageCommandHeader::UIActiveChangedCB));
  // Runs even without an editor to subscribe to, so the header still gets a definite state.
  CheckUIActive();
}

void ZEMTechnologicalPackageCommandHeader::RemoveCB() {
  if (!_uiActiveCallback) return;
  if (ZEMFrmEditor* editor = GetEditor()) RemoveCallback(editor, _uiActiveCallback);
  // Zero means no subscription, so a second call returns early.
  _uiActiveCallback = 0;
}

void ZEMTechnologicalPackageCommandHeader::UIActiveChangedCB(const char*, void*, ZEMNotification*, void*, int) {
  // Changes in an editor that is not current are ignored, because CheckUIActive reads the current
  // editor.
  if (ZEMFrmEditor::GetCurrentEditor() == GetEditor()) CheckUIActive();
}

void ZEMTechnologicalPackageCommandHeader::CheckUIActive() {
  // Failure is the starting value: no editor, or a finder without an owner, leaves the header
  // unavailable.
  HRESULT result = E_FAIL;
  if (ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor()) {
    ZEMPathElement path(editor->GetUIActiveObject());
    path.InitToLeafElement();
    // Only the first element of the walk from the leaf is asked; the others are not tried.
    ZEMBaseUnknown* element = path.NextFatherElement();
    void* out = nullptr;
    if (element && element->QueryInterface(ZEMITPUIOwnerFinder::ClassId(), &out) == S_OK && out) {
      auto* finder = static_cast<ZEMITPUIOwnerFinder*>(out);
      if (ZEMITPUIOwner* owner = finder->FindOwner()) {
        result = owner->IsCreationRefused() ? E_FAIL : S_OK;
        // The owner and the finder each carry a reference that has to be given back here.
        owner->Release();
      }
      finder->Release();
    } else {
      result = ZEMOmbClusterPublicService(nullptr).GetClusterPlug(element);
    }
  }
  if (FAILED(result)) BecomeUnavailable();
  else BecomeAvailable();
}
