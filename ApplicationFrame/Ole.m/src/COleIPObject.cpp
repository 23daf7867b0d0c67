/*
 * Takes a container's requests to end in-place activity and passes them to the owner behind
 * m_lpObj. The owner's deactivation steps return nothing, so both requests answer S_OK; rectangles
 * are accepted without being used.
 */
#include "ZEMOleDocument.h"
#include "ZEMOleTrace.h"

using COleIPObject = ZEMOleDocument::COleIPObject;

ZEMOleForwardUnknown(COleIPObject, "COleIPObject::QueryInterface")

HRESULT COleIPObject::GetWindow(HWND* out) {
  ZEMOleSubObjectEnter("COleIPObject::GetWindow");
  if (!out) return E_POINTER;
  *out = nullptr;
  return S_OK;
}

HRESULT COleIPObject::ContextSensitiveHelp(BOOL enter) {
  ZEMOleSubObjectEnter("COleIPObject::ContextSensitiveHelp");
  return m_lpObj->ContextSensitiveHelp(enter);
}

HRESULT COleIPObject::InPlaceDeactivate() {
  ZEMOleSubObjectEnter("COleIPObject::InPlaceDeactivate");
  m_lpObj->DoIPDeactivate();
  return S_OK;
}

HRESULT COleIPObject::UIDeactivate() {
  ZEMOleSubObjectEnter("COleIPObject::UIDeactivate");
  m_lpObj->DoUIDeactivate();
  return S_OK;
}

HRESULT COleIPObject::SetObjectRects(const RECT*, const RECT*) {
  ZEMOleSubObjectEnter("COleIPObject::SetObjectRects");
  return S_OK;
}

HRESULT COleIPObject::ReactivateAndUndo() {
  ZEMOleSubObjectEnter("COleIPObject::ReactivateAndUndo");
  // No undo state is kept for a deactivated object, so the container is told that reactivation
  // with undo is impossible.
  return INPLACE_E_NOTUNDOABLE;
}
