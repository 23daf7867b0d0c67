/*
 * Gives callers controller interfaces through two C entry points: one wraps a document in a new
 * editor, the other asks the existing application frame. Both end in QueryInterface, so the caller
 * receives a counted interface or a failing HRESULT.
 */
#include "ZEMAfrControllers.h"

#include <new>

#include "ZEMAfrTraceChannels.h"
#include "ZEMApplicationFrame.h"
#include "ZEMFrmObjectEditor.h"
#include "ZEMIDocumentController.h"
#include "ZEMIFrameController.h"

extern "C" HRESULT ZEMAfrCreateDocumentController(ZEMDocument* document, ZEMIDocumentController** controller) {
  ZEMAfrExportTrace().Trace("ZEMAfrCreateDocumentController\n");
  // An editor needs a document to edit.
  if (!controller || !document) return E_FAIL;
  auto* editor = new (std::nothrow) ZEMFrmObjectEditor(document);
  if (!editor) return E_FAIL;
  // If this query fails, no second reference exists, and the Release that follows gives up the
  // editor.
  const HRESULT hr = editor->QueryInterface(ZEMIDocumentController::ClassId(), reinterpret_cast<void**>(controller));
  // The caller's interface is the one reference left.
  editor->Release();
  return hr;
}

extern "C" HRESULT ZEMAfrGetFrameController(ZEMIFrameController** controller) {
  ZEMAfrExportTrace().Trace("ZEMAfrGetFrameController\n");
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  if (!frame || !controller) return E_FAIL;
  return frame->QueryInterface(ZEMIFrameController::ClassId(), reinterpret_cast<void**>(controller));
}
