#include "ZEMUndoRedoEngine.h"

#include "ZEMAfrUndoErrorText.h"
#include "ZEMError.h"
#include "ZEMHandle.h"
#include "ZEMTaskController.h"

ZEMImplementClass(ZEMUndoRedoEngine, Component, ZEMBaseUnknown, "ApplicationFrame");

unsigned char ZEMUndoRedoEngine::_EmptyLocalTrans = 0;

ZEMUndoRedoEngine::ZEMUndoRedoEngine() = default;

ZEMUndoRedoEngine::~ZEMUndoRedoEngine() = default;

unsigned char ZEMUndoRedoEngine::IsActive() { return 0; }

int ZEMUndoRedoEngine::AddIUndoTransaction(ZEMIUndoTransaction*, int, ZEMDiaNoEngine*) { return 0; }

int ZEMUndoRedoEngine::RemoveIUndoTransaction(ZEMIUndoTransaction*) { return 0; }

namespace {

void ReportError(ZEMError* error, const char* name, const char* titleKey, const char* title) {
  ZEMTaskController::Interrupt();
  // Released whatever the notice does.
  ZEMHandle<ZEMError> held = ZEMHandle<ZEMError>::Take(error);
  const char* const catalog = "ZEMDialogEnginePanelError";
  const ZEMUnicodeString text =
      error ? ZEMAfrUndoErrorText(*error, catalog)
            : ZEMAfrUndoMessage(catalog, "ErrorNoMessageLabel.Title", "There is no information linked to this Error.");
  ZEMAfrUndoNotify(name, 0x10100000, text, ZEMAfrUndoMessage("UndoRedo", titleKey, title), false);
}

}  // namespace

void ZEMUndoRedoEngine::ManageUndoErrorCaught(ZEMError* error) {
  ReportError(error, "UndoErrorNfy", "undoErrorNfyTitle", "Undo/Cancel Error");
}

void ZEMUndoRedoEngine::ManageRedoErrorCaught(ZEMError* error) {
  ReportError(error, "RedoErrorNfy", "redoErrorNfyTitle", "Redo Error");
}
