/*
 * Gives ZEMApplicationFrame the ZEMIFrameController interface and forwards its calls to the frame
 * found by a cast in the constructor. The current document controller is the exception: it comes
 * from the current editor, whatever the frame. Without a frame, SetMessage fails, while the view,
 * status bar and busy cursor calls return S_OK and have no effect.
 */
#include "ZEMEFrameController.h"

#include "ZEMAfrTraceChannels.h"
#include "ZEMAfrWideText.h"
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMFrmEditor.h"
#include "ZEMIDocumentController.h"
#include "ZEMInterfaceDictionary.h"

ZEMImplementExtension(ZEMEFrameController, DataExtension, ZEMExtension, ZEMApplicationFrame, "ApplicationFrame");
ZEMImplementTIE(ZEMIFrameController, ZEMApplicationFrame, ZEMEFrameController);

ZEMEFrameController::ZEMEFrameController(ZEMBaseUnknown* component) : ZEMExtension(component) {
  _frame = component ? dynamic_cast<ZEMApplicationFrame*>(component) : nullptr;
  ZEMMetaClass::DeclareTie(ZEMIFrameController::ClassName(), ZEMIFrameController::ClassId(), MetaObject(),
                           ZEMMetaClass::UnknownTie, "ApplicationFrame");
  Traced("constructeur");
}

ZEMEFrameController::~ZEMEFrameController() { Traced("destructeur"); }

void ZEMEFrameController::Traced(const char* method) const {
  ZEMAfrTraceControllerCall("ZEMEFrameController", method, this);
}

HRESULT ZEMEFrameController::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIFrameController>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

HRESULT ZEMEFrameController::GetDocumentView(ZEMDlgWindow** window) {
  Traced("GetDocumentView");
  if (!window) return E_FAIL;
  // The frame gives null when it has no letter, for example while the main window closes, and the
  // call still returns S_OK.
  if (_frame) *window = _frame->GetApplicationDocument();
  return S_OK;
}

HRESULT ZEMEFrameController::GetStatusBar(ZEMDialog** statusBar) {
  Traced("GetStatusBar");
  if (!statusBar) return E_FAIL;
  if (_frame) *statusBar = _frame->GetPermanentDialogArea();
  return S_OK;
}

HRESULT ZEMEFrameController::GetCurrentDocumentController(ZEMIDocumentController** controller) {
  Traced("GetCurrentDocumentController");
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  // Checked before anything is written, so the caller's pointer is unchanged when no editor is
  // current.
  if (!controller || !editor) return E_FAIL;
  // Answered by the ZEMEDocumentController extension of the editor; the caller releases what it
  // gets.
  return editor->QueryInterface(ZEMIDocumentController::ClassId(), reinterpret_cast<void**>(controller));
}

HRESULT ZEMEFrameController::SetBusyCursor() {
  Traced("SetBusyCursor");
  // Static, so the count is shared by all frames; _frame only decides whether the call counts.
  if (_frame) ZEMApplicationFrame::SetBusyCursor();
  return S_OK;
}

HRESULT ZEMEFrameController::SetMessage(int type, const wchar_t* text) {
  Traced("SetMessage");
  ZEMUnicodeString message;
  // A text that cannot be converted stops here, and the frame neither keeps nor shows anything.
  if (!_frame || !ZEMAfrFromWide(text, message)) return E_FAIL;
  _frame->SetMessage(type, message);
  return S_OK;
}
