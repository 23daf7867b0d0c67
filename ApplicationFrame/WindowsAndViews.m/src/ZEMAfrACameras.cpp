/*
 * Removes a document's cameras by name for automation. The name is looked up in both the saved and
 * the temporary list before anything is changed, so an unknown name fails without a journal entry.
 */
#include "ZEMAfrACameras.h"

#include "ZEMIAViewer.h"
#include "ZEMIPersistentCamera.h"
#include "ZEMITemporaryCamera.h"
#include "ZEMInterfaceDictionary.h"

ZEMImplementClass(ZEMAfrACameras, CodeExtension, ZEMExtension, ApplicationFrame);
ZEMImplementTIE(ZEMIACameras, ZEMDocument, ZEMAfrACameras);

namespace {
ZEMICamera* Named(ZEMListPtrZEMICamera& list, const ZEMUnicodeString& name) {
  // Null entries are skipped, and of several cameras with the same name the first is returned.
  for (ZEMICamera* camera : list)
    if (camera && camera->GetName() == name) return camera;
  return nullptr;
}
}  // namespace

ZEMAfrACameras::ZEMAfrACameras() = default;
ZEMAfrACameras::~ZEMAfrACameras() = default;

HRESULT ZEMAfrACameras::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIACameras>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

HRESULT ZEMAfrACameras::Remove(const VARIANT& index) {
  // Only a name is accepted; a numeric index is refused.
  if (index.vt != VT_BSTR || !index.bstrVal) return E_INVALIDARG;
  const ZEMUnicodeString name(std::u16string(index.bstrVal, SysStringLen(index.bstrVal)));
  ZEMIPersistentCamera_var saved(GetComponent());
  ZEMITemporaryCamera_var temporary(GetComponent());
  // Held while the lists let it go.
  ZEMICamera_var inSaved(saved ? Named(saved->GetCameraList(), name) : nullptr);
  ZEMICamera_var inTemporary(temporary ? Named(temporary->GetCameraList(), name) : nullptr);
  if (!inSaved && !inTemporary) return E_INVALIDARG;
  ZEMIAViewer::AutomationJournal().push_back("Cameras.Remove=" + name.ToUTF8());
  // Both lists are handled independently: a name found in each removes one camera from each, under
  // a single journal entry.
  if (inSaved) saved->DeleteCamera(inSaved.get());
  if (inTemporary) temporary->RemoveCameraFromList(inTemporary.get());
  return S_OK;
}
