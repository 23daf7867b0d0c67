/*
 * Shows the dispatcher's log messages in a text box that keeps a limited number of lines. The
 * constructor subscribes to the log event, and LogChangedCB adds each text and drops the oldest
 * past the limit. Closing the box or pressing OK runs Toggle, which hides it, so its lines remain
 * for the next showing.
 */
#include "ZEMFrmMessageLog.h"

#include "ZEMCheckHeader.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgEditor.h"
#include "ZEMFrameMessageDispatcher.h"
#include "ZEMFrameMessageNotification.h"

ZEMImplementClass(ZEMFrmMessageLog, Component, ZEMFrmDialog, "ApplicationFrame");

ZEMFrmMessageLog::ZEMFrmMessageLog(ZEMDialog* parent, ZEMFrameMessageDispatcher* dispatcher, int lineLimit)
    : ZEMFrmDialog(parent, ZEMString("MessageLog"), 0x400),
      _dispatcher(dispatcher),
      _lineLimit(lineLimit < 1 ? 1 : lineLimit) {
  if (dispatcher)
    AddCallback(dispatcher, ZEMFrameMessageDispatcher::LogChanged(),
                ZEMSubscriberMethodCast(&ZEMFrmMessageLog::LogChangedCB));
  auto* editor = new ZEMDlgEditor(this, ZEMString("Messages"), 0x4080000);
  _editor = editor;
  SetAttachment(editor, ZEMDlgAttachAllSides);
  editor->SetVisibleTextWidth(30);
  editor->SetVisibleTextHeight(20);
  const auto toggle = [this](ZEMCommand*, ZEMNotification*, void*) { Toggle(); };
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(), toggle);
  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), toggle);
}

ZEMFrmMessageLog::~ZEMFrmMessageLog() {
  // Unsubscribes only if the handle still yields a dispatcher, which may be gone before the box.
  if (ZEMFrameMessageDispatcher* dispatcher = _dispatcher.Get()) RemoveSubscriberCallbacks(dispatcher);
  _dispatcher.Reset();
  _editor.Reset();
}

void ZEMFrmMessageLog::LogChangedCB(const char*, void*, ZEMNotification* notification, void*, int) {
  auto* message = dynamic_cast<ZEMFrameMessageNotification*>(notification);
  ZEMDlgEditor* editor = _editor.Get();
  if (!message || !editor) return;
  editor->SetLine(message->GetMessage(), -1);
  ++_lineCount;
  if (_lineCount > _lineLimit) {
    editor->ClearLine(0);
    --_lineCount;
  }
  editor->SetFirstLine(_lineCount - 1);
}

void ZEMFrmMessageLog::Toggle() {
  // The header may be missing; the box then still toggles, without a check mark to keep in step.
  auto* header = dynamic_cast<ZEMCheckHeader*>(ZEMCommandHeader::GetHeaderFromList(ZEMString("MessageLog"), 1));
  if (GetVisibility() != ZEMDlgShow) {
    if (_lineCount > 0)
      if (ZEMDlgEditor* editor = _editor.Get()) editor->SetFirstLine(_lineCount - 1);
    SetVisibility(ZEMDlgShow);
    if (header) header->SetCheck(1, 0);
  } else {
    SetVisibility(ZEMDlgHide);
    if (header) header->SetCheck(0, 0);
  }
}

void ZEMFrmMessageLog::ResetForTests() {
  // Hiding goes through Toggle so that the header's check is cleared too.
  if (GetVisibility() == ZEMDlgShow) Toggle();
  if (ZEMDlgEditor* editor = _editor.Get()) {
    editor->SetText(ZEMUnicodeString());
    editor->SetFirstLine(0);
  }
  _lineCount = 0;
}
