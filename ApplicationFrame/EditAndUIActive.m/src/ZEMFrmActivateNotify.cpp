/*
 * Shows a non-modal window warning that an element is already being edited in another editor.
 * Notify counts the notice, remembers the editor and either updates the window on screen or
 * creates one, so at most one is recorded at a time. The record is static and holds the editor and
 * the window through weak references, so it does not keep them alive. OkCB ends the window's life
 * and clears it from the record.
 */
#include "ZEMFrmActivateNotify.h"

#include <string>

#include "ZEMAfrIsTraceWithoutPtr.h"
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMDlgEditor.h"
#include "ZEMDocument.h"
#include "ZEMFrmEditor.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"
#include "ZEMPathServices.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTrace.h"

ZEMImplementClass(ZEMFrmActivateNotify, Component, ZEMDlgDialog, "ApplicationFrame");

namespace {
struct Notices {
  int count = 0;
  ZEMWeakRef<ZEMFrmEditor> editor;
  // The one window on screen.
  ZEMWeakRef<ZEMFrmActivateNotify> window;
};
Notices& Recorded() {
  static Notices notices;
  return notices;
}

constexpr ZEMDlgStyle kDialogStyle = 1536;
constexpr ZEMDlgStyle kTextAreaStyle = 0x4080000;

ZEMUnicodeString NoticeText(ZEMFrmEditor* editor) {
  ZEMUnicodeString text = ZEMUnicodeString::FromUTF8(
      "Caution ! You are editing an element which is already\nbeing edited in another editor. Please terminate the\n"
      "current editing command in order to be able to keep\non editing safely.");
  ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get("ZEMFrmActivateNotify");
  ZEMUnicodeString message;
  // GetMessage returns 0 on success. A missing catalog, key, text or document leads to the
  // built-in English text, so the window is never empty.
  if (!catalog || catalog->GetMessage("Message", message) != 0 || message.IsEmpty()) return text;
  ZEMDocument* document = editor ? editor->GetDocument() : nullptr;
  if (!document) return text;
  std::string folder;
  std::string file;
  // A document opened from a file may have no display name of its own.
  const ZEMUnicodeString& name = document->displayName().IsEmpty() ? document->StorageName() : document->displayName();
  // Only the file part goes into the message; the folder is dropped.
  ZEMSplitPath(name.ToUTF8(), folder, file);
  return ZEMMsgCatalog::SubstituteParameters(message, {ZEMUnicodeString::FromUTF8(file)});
}
}  // namespace

ZEMFrmActivateNotify::ZEMFrmActivateNotify(ZEMDialog* parent, const ZEMUnicodeString& text)
    : ZEMDlgDialog(parent, ZEMString("uiactivation_notify"), kDialogStyle) {
  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMFrmActivateNotify::OkCB));
  SetTitle(ZEMGetCatalogMessage("ZEMFrmActivateNotify", "Title", ZEMUnicodeString(u"Orvix")));
  _label = new ZEMDlgEditor(this, ZEMString("label"), kTextAreaStyle);
  _label->SetText(text);
  _label->SetMaxWidth(360);
  _label->SetVisibleTextHeight(5);
  _label->SetVisibleTextWidth(60);
  SetAttachment(_label, ZEMDlgAttachAllSides);
}

ZEMFrmActivateNotify::~ZEMFrmActivateNotify() = default;

ZEMString ZEMFrmActivateNotify::GetResourceFilename(int level) const {
  // Level 0 names this class's resource file and higher levels go to the base class, one step
  // lower each time: level 2 here becomes level 1 there.
  return level <= 0 ? ZEMString("ZEMFrmActivateNotify") : ZEMDlgDialog::GetResourceFilename(level - 1);
}

void ZEMFrmActivateNotify::OkCB(ZEMCommand*, ZEMNotification*, void*) {
  RemoveAnalyseNotificationCB(this, GetDiaOKNotification()->IsA());
  // Deferred because this runs inside a callback of the window itself, which must still exist when
  // the callback returns.
  RequestDelayedDestruction();
  // Lets the next Notify create a new window instead of writing into one that is about to go. The
  // comparison protects a different window that may have been recorded since.
  if (Recorded().window.Get() == this) Recorded().window.Reset();
}

void ZEMFrmActivateNotify::Notify(ZEMFrmEditor* editor) {
  // Recorded before any window is attempted, so the count and the editor are right even without a
  // frame or an application document.
  ++Recorded().count;
  Recorded().editor = editor;
  static const ZEMTrace trace("ACTIVEOBJECT", "Active Object");
  if (trace.IsActive())
    trace.Trace("ZEMFrmActivateNotify: the object is already UI-active in editor %p\n",
                ZEMAfrIsTraceWithoutPtr() ? nullptr : static_cast<void*>(editor));
  const ZEMUnicodeString text = NoticeText(editor);
  ZEMFrmActivateNotify* window = Recorded().window.Get();
  if (window) {
    // A window still on screen gets the new text, as the notice may concern another document than
    // before.
    window->_label->SetText(text);
  } else {
    ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
    ZEMApplicationDocument* parent = frame ? frame->GetApplicationDocument() : nullptr;
    if (parent) {
      window = new ZEMFrmActivateNotify(parent, text);
      Recorded().window = window;
    }
  }
  // Not modal: the call returns at once.
  if (window) window->SetVisibility(ZEMDlgShow);
}

ZEMFrmActivateNotify* ZEMFrmActivateNotify::GetWindow() { return Recorded().window.Get(); }

int ZEMFrmActivateNotify::GetNoticeCount() { return Recorded().count; }

ZEMFrmEditor* ZEMFrmActivateNotify::GetLastEditor() { return Recorded().editor.Get(); }

void ZEMFrmActivateNotify::ResetNotices() {
  // Only the count and the editor are reset; a window on screen stays recorded and is reused.
  Recorded().count = 0;
  Recorded().editor.Reset();
}
