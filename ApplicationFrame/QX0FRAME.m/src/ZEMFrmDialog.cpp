/*
 * Dialog base that places boxes of the main window under the current editor's command selector,
 * through a helper other box classes share.
 */
#include "ZEMFrmDialog.h"

#include "ZEMCommandSelector.h"
#include "ZEMFrmEditor.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMFrmDialog, Component, ZEMDlgDialog, "ApplicationFrame");

ZEMFrmDialog::ZEMFrmDialog(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgDialog(parent, name, style) {
  AttachUnderCurrentEditor(this, parent);
}

ZEMFrmDialog::~ZEMFrmDialog() = default;

void ZEMFrmDialog::AttachUnderCurrentEditor(ZEMCommand* box, ZEMDialog* parent) {
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  if (!box || !parent || !frame) return;
  // A box opened from another dialog keeps the father it has, as does any box when the frame,
  // editor or selector is missing.
  if (parent != frame->GetMainWindow()) return;
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  ZEMCommandSelector* selector = editor ? editor->GetCommandSelector() : nullptr;
  if (!selector) return;
  box->SetFather(selector);
}
