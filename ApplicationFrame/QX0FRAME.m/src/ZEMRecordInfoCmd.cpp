/*
 * Shows three environment variables in a small dialog and lives as long as that dialog. The
 * constructor builds and shows everything; closing the window leads to CloseCB, which ends both
 * the dialog and the command.
 */
#include "ZEMRecordInfoCmd.h"

#include <cstdlib>

#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgEditor.h"
#include "ZEMExternalObject.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMRecordInfoCmd, Component, ZEMCommand, "ApplicationFrame");
ZEMDeclareExternalFactory(ZEMRecordInfoCmd);

ZEMRecordInfoCmd::ZEMRecordInfoCmd() : ZEMCommand(ZEMString("ZEMRecordInfoCmd"), ZEMCommandModeBackground) {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  ZEMApplicationDocument* main = frame ? frame->GetApplicationDocument() : nullptr;
  // Nothing would ever end a command without dialog.
  if (!main) {
    RequestDelayedDestruction();
    return;
  }
  auto* dialog = new ZEMDlgDialog(main, ZEMString("RecordInfo"), 0x10040000);
  dialog->SetFather(this);
  _dialog = dialog;
  auto* editor = new ZEMDlgEditor(dialog, ZEMString("RecordInfoEditor"), 0x4080000);
  for (const char* name : {"VBL_VDT_TMP", "VBL_INIT_UUID", "VBL_VDT_UUID"}) {
    // An unset variable gives null, which a std::string cannot take; it is shown as the name
    // followed by " : " and nothing.
    const char* value = std::getenv(name);
    editor->SetLine(ZEMUnicodeString().BuildFromChar((std::string(name) + " : " + (value ? value : "")).c_str()));
  }
  editor->SetVisibleTextWidth(40);
  // Three lines, one for each name in the loop above.
  editor->SetVisibleTextHeight(3);
  dialog->SetAttachment(editor, ZEMDlgAttachAllSides);
  AddAnalyseNotificationCB(dialog, dialog->GetWindCloseNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMRecordInfoCmd::CloseCB));
  dialog->SetVisibility(ZEMDlgShow);
}

// Covers a command destroyed by other means than the close button, with its dialog still open.
ZEMRecordInfoCmd::~ZEMRecordInfoCmd() {
  if (ZEMDlgDialog* dialog = _dialog.Get()) dialog->RequestDelayedDestruction();
}

void ZEMRecordInfoCmd::CloseCB(ZEMCommand*, ZEMNotification*, void*) {
  if (ZEMDlgDialog* dialog = _dialog.Get()) dialog->RequestDelayedDestruction();
  // Emptied so that the destructor, which runs later, does not ask for the dialog's destruction a
  // second time.
  _dialog.Reset();
  RequestDelayedDestruction();
}
