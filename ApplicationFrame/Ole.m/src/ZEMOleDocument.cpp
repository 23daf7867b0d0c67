#include "ZEMOleDocument.h"

#include "ZEMFrmEditor.h"

ZEMImplementClass(ZEMOleDocument, Component, ZEMBaseUnknown, "ApplicationFrame");

ZEMOleDocument::ZEMOleDocument(const ZEMString& className, ZEMFrmEditor* editor)
    : _className(className), _editor(editor) {}

// Out of line: the weak reference needs the editor's whole class.
void ZEMOleDocument::SetEditor(ZEMFrmEditor* editor) { _editor = editor; }

ZEMOleDocument::~ZEMOleDocument() {
  if (ZEMFrmEditor* editor = _editor.Get(); editor && _closeOnLastRelease) {
    _editor.Reset();
    editor->OleDocumentReleased(this);
  }
}

void ZEMOleDocument::LockByWindow(int lock) {
  if (lock) ++_windowLocks;
  else if (_windowLocks > 0) --_windowLocks;
}
