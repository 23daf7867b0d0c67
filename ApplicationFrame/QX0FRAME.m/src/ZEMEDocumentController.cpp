/*
 * Gives a ZEMFrmEditor the ZEMIDocumentController interface, through which callers reach its
 * document, view, model matrix, object sets and paths. The constructor finds the editor by a cast
 * and keeps it in _editor. Without an editor, GetDocument, GetDocumentView and GetModelMatrix
 * return S_OK and leave the output alone, while the set and path methods fail. Sets and paths go
 * out through QueryInterface, so the reference it gives belongs to the caller.
 */
#include "ZEMEDocumentController.h"

#include <new>

#include "ZEMAfrTraceChannels.h"
#include "ZEMCSO.h"
#include "ZEMDlgDecorator.h"
#include "ZEMFrmEditor.h"
#include "ZEMHSO.h"
#include "ZEMIObjectSet.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMMathTransformation.h"
#include "ZEMPSO.h"
#include "ZEMPathElement.h"

ZEMImplementExtension(ZEMEDocumentController, DataExtension, ZEMExtension, ZEMFrmEditor, "ApplicationFrame");
ZEMImplementTIE(ZEMIDocumentController, ZEMFrmEditor, ZEMEDocumentController);

namespace {
// The set asked for ZEMIObjectSet; E_FAIL without a set.
HRESULT ObjectSet(ZEMBaseUnknown* set, ZEMIObjectSet** out) {
  if (!set) return E_FAIL;
  // Fails as well when the set does not offer ZEMIObjectSet.
  return set->QueryInterface(ZEMIObjectSet::ClassId(), reinterpret_cast<void**>(out));
}

// Takes a reference, so unlike ObjectSet it has no null case to deal with.
HRESULT ObjectPath(ZEMPathElement& path, ZEMIObjectPath** out) {
  return path.QueryInterface(ZEMIObjectPath::ClassId(), reinterpret_cast<void**>(out));
}
}  // namespace

ZEMEDocumentController::ZEMEDocumentController(ZEMBaseUnknown* component) : ZEMExtension(component) {
  _editor = component ? dynamic_cast<ZEMFrmEditor*>(component) : nullptr;
  ZEMMetaClass::DeclareTie(ZEMIDocumentController::ClassName(), ZEMIDocumentController::ClassId(), MetaObject(),
                           ZEMMetaClass::UnknownTie, "ApplicationFrame");
  Traced("constructeur");
}

ZEMEDocumentController::~ZEMEDocumentController() { Traced("destructeur"); }

void ZEMEDocumentController::Traced(const char* method) const {
  ZEMAfrTraceControllerCall("ZEMEDocumentController", method, this);
}

HRESULT ZEMEDocumentController::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIDocumentController>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

HRESULT ZEMEDocumentController::GetDocument(ZEMDocument** document) {
  Traced("GetDocument");
  if (!document) return E_FAIL;
  // S_OK does not prove that a document was written, so the caller should set the pointer to null
  // beforehand. No reference is added here.
  if (_editor) *document = _editor->GetDocument();
  return S_OK;
}

HRESULT ZEMEDocumentController::GetDocumentView(ZEMDialog** view) {
  Traced("GetDocumentView");
  if (!view) return E_FAIL;
  if (_editor) *view = _editor->GetDecorator();
  return S_OK;
}

HRESULT ZEMEDocumentController::GetModelMatrix(ZEMMathTransformation** matrix) {
  Traced("GetModelMatrix");
  if (!matrix) return E_FAIL;
  if (!_editor) return S_OK;
  // The caller gets a matrix of its own on the heap and has to delete it; changing it does not
  // move the editor's model.
  auto* copy = new (std::nothrow) ZEMMathTransformation(_editor->GetModelMatrix());
  if (!copy) return E_FAIL;
  *matrix = copy;
  return S_OK;
}

HRESULT ZEMEDocumentController::GetCurrentObjectSet(ZEMIObjectSet** set) {
  Traced("GetCurrentObjectSet");
  if (!set) return E_FAIL;
  *set = nullptr;
  // The output is already null here, so a missing editor or set leaves it null. GetHSO and GetPSO
  // do not clear it and leave that to the caller.
  return _editor ? ObjectSet(_editor->GetCSO(), set) : E_FAIL;
}

HRESULT ZEMEDocumentController::GetHSO(ZEMIObjectSet** set) {
  Traced("GetHSO");
  if (!set || !_editor) return E_FAIL;
  return ObjectSet(_editor->GetHSO(), set);
}

HRESULT ZEMEDocumentController::GetPSO(ZEMIObjectSet** set) {
  Traced("GetPSO");
  if (!set || !_editor) return E_FAIL;
  return ObjectSet(_editor->GetPSO(), set);
}

HRESULT ZEMEDocumentController::SetUIActiveObject(ZEMBaseUnknown* object) {
  Traced("SetUIActiveObject");
  if (!object || !_editor) return E_FAIL;
  ZEMBaseUnknown* root = nullptr;
  // The object may be any interface pointer, so it is first asked for its ZEMBaseUnknown, from
  // which GetImpl leads to the implementation that can be cast. Success with a null root counts as
  // failure too.
  if (FAILED(object->QueryInterface(IID_ZEMBaseUnknown, reinterpret_cast<void**>(&root))) || !root) return E_FAIL;
  // An object that is not a path element changes nothing, yet the call still returns S_OK.
  if (auto* path = dynamic_cast<ZEMPathElement*>(root->GetImpl())) _editor->SetActivePath(path, 1);
  // Released only after the path has been used, so the object is held throughout.
  root->Release();
  return S_OK;
}

HRESULT ZEMEDocumentController::GetActivePath(ZEMIObjectPath** path) {
  Traced("GetActivePath");
  if (!path || !_editor) return E_FAIL;
  // The caller receives an interface on the editor's path itself, not on a copy made here.
  return ObjectPath(_editor->GetActivePath(), path);
}

HRESULT ZEMEDocumentController::GetUIActiveObject(ZEMIObjectPath** path) {
  Traced("GetUIActiveObject");
  if (!path || !_editor) return E_FAIL;
  return ObjectPath(_editor->GetUIActiveObject(), path);
}
