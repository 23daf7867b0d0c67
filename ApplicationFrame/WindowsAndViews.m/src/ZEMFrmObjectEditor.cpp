/*
 * Passes an editor's activation, deactivation, window creation and memory drawing on to its
 * document through ZEMIDocumentEdit, and skips them or returns null when the document lacks that
 * interface. Activating an editor first deactivates the current one, then makes itself current.
 */
#include "ZEMFrmObjectEditor.h"

#include "ZEMDocument.h"
#include "ZEMHandle.h"
#include "ZEMIDocumentEdit.h"
#include "ZEMPathElement.h"
#include "ZEMTrace.h"

ZEMImplementClass(ZEMFrmObjectEditor, Component, ZEMFrmEditor, "ApplicationFrame");

namespace {
const ZEMTrace& ActiveObjectTrace() {
  static const ZEMTrace trace("ACTIVEOBJECT");
  return trace;
}

void Trace(const char* text) {
  if (ActiveObjectTrace().IsActive()) ActiveObjectTrace().Trace("%s\n", text);
}
}  // namespace

ZEMFrmObjectEditor::ZEMFrmObjectEditor(ZEMDocument* document) : ZEMFrmEditor(document) {
  Trace("ZEMFrmObjectEditor::ZEMFrmObjectEditor");
}

ZEMFrmObjectEditor::~ZEMFrmObjectEditor() { Trace("ZEMFrmObjectEditor::~ZEMFrmObjectEditor"); }

void ZEMFrmObjectEditor::EditorActivate() {
  ZEMFrmEditor* current = GetCurrentEditor();
  if (current == this) return;
  // Deactivating the previous editor runs document code that may drop references to this one; the
  // handle keeps it alive until the method ends.
  ZEMHandle<ZEMFrmObjectEditor> hold(this);
  if (current) current->EditorDeactivate();
  // Comes after the old editor's deactivation, which sets the current editor to null; in the other
  // order none would remain current.
  SetCurrentEditor(this);
  ZEMDocument* document = GetDocument();
  ZEMHandle<ZEMIDocumentEdit> edit(document);
  if (edit) {
    Trace("ZEMFrmObjectEditor calling Document Activate");
    edit->Activate();
  }
  // The first activation: the document is the UI-active object.
  if (document && GetActivePath().GetSize() <= 1) {
    Trace("ZEMFrmObjectEditor Setting the UI active object for the first time");
    // A path of size 0 or 1 is replaced by the document alone; one of size 2 is kept.
    SetUIActiveObject(ZEMPathElement(document));
  }
}

void ZEMFrmObjectEditor::EditorDeactivate() {
  ZEMHandle<ZEMIDocumentEdit> edit(GetDocument());
  if (edit) {
    Trace("ZEMFrmObjectEditor call to Document Deactivate");
    edit->Deactivate();
  }
  SetCurrentEditor(nullptr);
}

ZEMFrmWindow* ZEMFrmObjectEditor::CreateDefaultWindow() {
  ZEMHandle<ZEMIDocumentEdit> edit(GetDocument());
  if (!edit) return nullptr;
  Trace("ZEMFrmObjectEditor Calling the document CreateDefaultWindow");
  return edit->CreateDefaultWindow(this);
}

void* ZEMFrmObjectEditor::MemoryDraw(unsigned short value, int a, int b) {
  ZEMHandle<ZEMIDocumentEdit> edit(GetDocument());
  if (!edit) return nullptr;
  Trace("ZEMFrmObjectEditor Calling the document MemoryDraw");
  return edit->MemoryDraw(value, a, b);
}
