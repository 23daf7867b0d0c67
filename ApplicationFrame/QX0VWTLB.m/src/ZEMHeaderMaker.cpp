/*
 * Shows a dialog that creates a user command from a name, a library, a class and an argument. The
 * constructor builds the fields, suggests a numbered name and shows the dialog. OKCB then either
 * refuses the name through a notify box, leaving the dialog open, or creates the command header
 * and links a matching record into the frame's user header list. An accepted OK, a cancel and a
 * window close all end in Cancel, and the destructor refreshes the customise dialog if one is
 * open.
 */
#include "ZEMHeaderMaker.h"

#include <cstdio>
#include <string>

#include "ZEMApplicationFrame.h"
#include "ZEMCheck.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgNotify.h"
#include "ZEMDlgSeparator.h"
#include "ZEMDnDCustomize.h"
#include "ZEMHeaderAttributes.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"
#include "ZEMRuntimeHeader.h"
#include "ZEMTrace.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMHeaderMaker, Component, ZEMFrmDialog, "ApplicationFrame");

namespace {
constexpr const char* kOwnTexts = "ZEMHeaderMaker";

ZEMDialog* MainWindow() {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  // Null when there is no application frame, so OKCB falls back to the dialog itself as parent of
  // its box.
  return frame ? frame->GetMainWindow() : nullptr;
}

ZEMUnicodeString Text(const char* key, const char* fallback) {
  return ZEMGetCatalogMessage(kOwnTexts, key, ZEMUStr(fallback));
}
}  // namespace

ZEMHeaderMaker::ZEMHeaderMaker()
    : ZEMFrmDialog(MainWindow(), ZEMString("HeaderMaker"), 0x1001e00 | ZEMDlgWithOKCancelButtons) {
  SetTitle(Text("HeaderMaker.Title", "User Command"));
  _frame = new ZEMDlgFrame(this, ZEMString("Frame"));
  SetAttachment(_frame, ZEMDlgAttachAllSides);
  auto label = [this](const char* name, const char* fallback, int row) {
    auto* widget = new ZEMDlgLabel(_frame, ZEMString(name));
    // The widget name doubles as the catalog key: "la1" looks up "la1.Title". Labels go in column
    // 0 and their editors in column 1 of the same row.
    widget->SetTitle(Text((std::string(name) + ".Title").c_str(), fallback));
    widget->SetGridConstraints(row, 0);
    return widget;
  };
  auto field = [this](const char* name, int row) {
    auto* widget = new ZEMDlgEditor(_frame, ZEMString(name));
    widget->SetGridConstraints(row, 1);
    return widget;
  };
  _la1 = label("la1", "Name", 0);
  _ed1 = field("ed1", 0);
  _ed1->SetVisibleTextWidth(20);
  (new ZEMDlgSeparator(_frame, ZEMString("sep")))->SetGridConstraints(1, 0, 2);
  _la2 = label("la2", "Library", 2);
  _ed2 = field("ed2", 2);
  _la3 = label("la3", "Class", 3);
  _ed3 = field("ed3", 3);
  _la4 = label("la4", "Argument", 4);
  _ed4 = field("ed4", 4);

  int count = 0;
  if (l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame())
    for (ZEMHeaderAttributes* record = frame->GetUserHeaders(); record; record = record->GetNext()) ++count;
  char suggestion[32];
  // Two existing records give "UserCommand003"; from 1000 on the number simply grows to four
  // digits. The count is only a hint and is not compared with existing names, which OKCB does on
  // acceptance.
  std::snprintf(suggestion, sizeof suggestion, "UserCommand%.3d", count + 1);
  // Kept beyond the constructor because NoUCmdClosedCB puts it back after a refusal.
  _suggested = ZEMUStr(suggestion);
  _ed1->SetText(_suggested);

  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMHeaderMaker::OKCB));
  for (ZEMNotification* end : {GetDiaCANCELNotification(), GetWindCloseNotification()})
    AddAnalyseNotificationCB(this, end->IsA(), ZEMCommandMethodCast(&ZEMHeaderMaker::CancelCB));
  SetVisibility(ZEMDlgShow);
  RequestStatusChange(ZEMCommandMsgRequestSharedMode);
}

ZEMHeaderMaker::~ZEMHeaderMaker() {
  // Done on destruction, so the pages are refreshed whichever way the dialog was closed. The
  // customise dialog may be absent or already being destroyed, hence both tests.
  if (ZEMDnDCustomize* dialog = ZEMCurrentCustomizeDialog; dialog && !dialog->IsDestroyed()) dialog->UpdatePages();
}

ZEMString ZEMHeaderMaker::GetResourceFilename(int level) const {
  if (level == 0) return ZEMString("ZEMHeaderMaker");
  return ZEMFrmDialog::GetResourceFilename(level > 0 ? level - 1 : level);
}

void ZEMHeaderMaker::OKCB(ZEMCommand*, ZEMNotification*, void*) {
  if (ZEMCheckFailed(_ed1) || ZEMCheckFailed(_ed2) || ZEMCheckFailed(_ed3) || ZEMCheckFailed(_ed4)) return;
  const std::string name = _ed1->GetText().ToUTF8();
  const ZEMString library(_ed2->GetText().ToUTF8()), className(_ed3->GetText().ToUTF8());
  const std::string argument = _ed4->GetText().ToUTF8();
  // The name "Cut" gives the identifier "CutID". The same identifier is looked up for a clash and
  // then stored in both the header and the record.
  const ZEMString id(name + "ID");
  // No name would make the header "ID": refused as a name in use is.
  const bool empty = name.empty();
  if (empty || ZEMCommandHeader::GetHeaderFromList(id, 1)) {
    ZEMDialog* parent = MainWindow() ? MainWindow() : this;
    auto* box = new ZEMDlgNotify(parent, ZEMString("NoUCmd"), 0x8100200 | ZEMDlgWithOKButton);
    if (parent != this) box->SetFather(this);
    box->SetTitle(Text("NoUCmd.Title", "User Command"));
    box->SetText(empty ? Text("NoUCmd.Empty", "A user command needs a name.")
                       : ZEMBuildCatalogMessage(kOwnTexts, "NoUCmd.Text", {ZEMUStr(name)},
                                                ZEMUStr("A command named /p1 exists already.")));
    AddAnalyseNotificationCB(box, box->GetNfyOKNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMHeaderMaker::NoUCmdClosedCB));
    box->SetVisibility(ZEMDlgShow);
    // Returning without Cancel keeps this dialog open, with library, class and argument as typed,
    // so the user can try another name.
    return;
  }
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  // An empty argument is an empty text, not none.
  auto* text = new ZEMString(argument);
  // The frame and the header receive the same pointer, so the text has to live on the heap and
  // outlast this method. The record below gets its own copy.
  if (frame) frame->AddUserHeaderArg(text);
  auto* header = new ZEMRuntimeHeader(id, library, className, text, 1);
  const ZEMUnicodeString title = ZEMUnicodeString::FromUTF8(name);
  header->SetTitle(title);
  header->SetCategory2(ZEMUStr("User"));
  header->SetIconName(ZEMString("I_UserCmd"), 0);
  auto* record = new ZEMHeaderAttributes(id, library, className, ZEMString(argument), ZEMUStr("User"), title);
  static const ZEMTrace trace("ViewToolBars");
  if (ZEMHeaderAttributes* head = frame ? frame->GetUserHeaders() : nullptr) {
    trace.Trace("HdrMkr : UserHdr non NULL\n");
    // The list is singly linked, so the new record goes on after a walk to its tail.
    // SetUserHeaders is used only for an empty list, since replacing the head would drop the
    // records behind it.
    ZEMHeaderAttributes* last = head;
    while (last->GetNext()) last = last->GetNext();
    last->SetNext(record);
  } else if (frame) {
    trace.Trace("HdrMkr : UserHdr NULL\n");
    frame->SetUserHeaders(record);
  } else {
    // Without a frame no list takes the record, so the reference held here is given up.
    record->Release();
  }
  // The record is stored with the preferences even if the customise dialog is cancelled.
  ZEMConfigurationChanged = 1;
  Cancel();
}

void ZEMHeaderMaker::Cancel() {
  SetVisibility(ZEMDlgHide);
  // Destruction is delayed because this runs inside a notification sent by the dialog itself,
  // which must still exist when the callback returns.
  RequestDelayedDestruction();
}

void ZEMHeaderMaker::CancelCB(ZEMCommand*, ZEMNotification*, void*) { Cancel(); }

// Here the sender is the notify box, not this dialog. Its callback is removed before it is
// destroyed, and only the name field is set back to the suggestion.
void ZEMHeaderMaker::NoUCmdClosedCB(ZEMCommand* from, ZEMNotification*, void*) {
  if (ZEMCheckFailed(from)) return;
  RemoveAnalyseNotificationCB(from);
  if (_ed1) _ed1->SetText(_suggested);
  from->RequestDelayedDestruction();
}
