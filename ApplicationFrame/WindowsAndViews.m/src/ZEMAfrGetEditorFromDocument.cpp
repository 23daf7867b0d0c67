/*
 * Finds the editor holding a document by scanning the active editors. It returns 0 for the first
 * match, 1 when there is none, and E_FAIL for a null document.
 */
#include "ZEMAfrGetEditorFromDocument.h"

#include <memory>

#include "ZEMDocument.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"

HRESULT ZEMAfrGetEditorFromDocument(ZEMDocument* document, ZEMFrmEditor*& editor) {
  editor = nullptr;
  if (!document) return E_FAIL;
  std::unique_ptr<ZEMListPtrZEMFrmEditor> editors(ZEMFrmContext::GetActiveEditorList());
  if (!editors) return 1;
  for (ZEMFrmEditor* candidate : *editors)
    if (candidate && candidate->GetDocument() == document) {
      editor = candidate;
      return 0;
    }
  return 1;
}
