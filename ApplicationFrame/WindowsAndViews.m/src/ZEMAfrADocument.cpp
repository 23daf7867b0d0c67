/*
 * Automation wrapper around one editor, giving its name and closing it on request. Both calls go
 * through GetEditor and answer E_FAIL when it returns null. The name comes from
 * ZEMAfrADocuments::NameOf, the same function that the lookup by name in that collection compares
 * against.
 */
#include "ZEMAfrADocument.h"

#include "ZEMAfrADocuments.h"
#include "ZEMDlgConstants.h"
#include "ZEMDocument.h"
#include "ZEMFrmEditor.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMWinTypes.h"

ZEMImplementClass(ZEMAfrADocument, Component, ZEMBaseUnknown, ApplicationFrame);

ZEMAfrADocument::ZEMAfrADocument(ZEMFrmEditor* editor) : _editor(editor) {}

ZEMAfrADocument::~ZEMAfrADocument() = default;

HRESULT ZEMAfrADocument::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIADocument>(this, iid, out)) return S_OK;
  return ZEMBaseUnknown::QueryInterface(iid, out);
}

ZEMFrmEditor* ZEMAfrADocument::GetEditor() const { return _editor.Get(); }

HRESULT ZEMAfrADocument::get_Name(BSTR* name) {
  // The output is cleared right after this check, so a later failure leaves the caller with null
  // and not an old pointer.
  if (!name) return E_POINTER;
  *name = nullptr;
  ZEMFrmEditor* editor = GetEditor();
  if (!editor) return E_FAIL;
  const std::u16string text = ZEMAfrADocuments::NameOf(editor).u16();
  *name = SysAllocStringLen(text.data(), static_cast<unsigned int>(text.size()));
  return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT ZEMAfrADocument::Close() {
  ZEMFrmEditor* editor = GetEditor();
  if (!editor || editor->GetClosingStatus()) return E_FAIL;
  if (ZEMDocument* document = editor->GetDocument(); document && document->IsModified()) {
    const ZEMUnicodeString name = ZEMAfrADocuments::NameOf(editor);
    const int answer = ZEMInteractiveApplication::ShowMessageBox(
        ZEMString("SaveChanges"), ZEMUnicodeString::FromUTF8("Close"),
        ZEMUnicodeString::FromUTF8("Save changes to \"" + name.ToUTF8() + "\"?"), ZEMDlgButtonsYesNoCancel);
    // S_FALSE means the editor stays open. OK counts as Cancel here, while No skips the save and
    // goes on to close without keeping the changes.
    if (answer == ZEMDlgAnswerCancel || answer == ZEMDlgAnswerOK) return S_FALSE;
    if (answer == ZEMDlgAnswerYes) {
      // Only where the document has a file of its own.
      if (document->StorageName().IsEmpty() ||
          FAILED(document->SaveAs(document->StorageName(), ZEMUnicodeString(), 0)))
        return S_FALSE;
      // Reached only when SaveAs succeeded; a failed save returns above with the document still
      // marked as modified.
      document->ClearModified();
    }
  }
  editor->Close();
  return S_OK;
}
