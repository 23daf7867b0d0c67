#include "ZEMFrmContext.h"

#include "ZEMCmdWorkshop.h"
#include "ZEMFrmEditor.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMFrmContext, Component, ZEMCallbackManager, "ApplicationFrame");

namespace {
ZEMFrmContext* theContext = nullptr;
}  // namespace

ZEMFrmContext::ZEMFrmContext() {
  if (!theContext) theContext = this;
}

ZEMFrmContext::~ZEMFrmContext() {
  if (theContext == this) theContext = nullptr;
}

ZEMFrmContext* ZEMFrmContext::GetContext() { return theContext; }

void ZEMFrmContext::SetWorkshop(ZEMCmdWorkshop* workshop, int mode) {
  if (workshop == _workshop.Get()) return;
  _workshop = workshop;
  if (l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame()) frame->SetCurrentWorkshopFromContext(workshop, mode);
}

void ZEMFrmContext::SetEditor(ZEMFrmEditor* editor) {
  if (editor == _editor.Get()) return;
  _editor = editor;
  ZEMFrmEditor::SetCurrentEditorFromContext(editor);
}
