/*
 * Lists the commands of a toolbar for multiple selection and leaves it to the father to act on the
 * choice. Fill builds the visible lines and _ids side by side, so line n belongs to _ids[n + 1];
 * the later lookups depend on that. Selecting a line shows the command's help and enables OK. OK,
 * or activating a line, forwards the notification to the father, and GetSelectedCommands turns the
 * selected lines back into command identifiers.
 */
#include "ZEMToolbarCommandsList.h"

#include <vector>

#include "ZEMAfrDumpToDeclarativeCmd.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCheck.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMKeepAlive.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMToolbarCommandsList, Component, ZEMDlgDialog, "ApplicationFrame");

namespace {
// Null without a frame, in which case the dialog is built without a parent.
ZEMDialog* MainWindow() {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  return frame ? frame->GetMainWindow() : nullptr;
}

ZEMCommandHeader* Find(const ZEMString& id) { return ZEMCommandHeader::GetHeaderFromList(id, 1); }
}  // namespace

ZEMToolbarCommandsList::ZEMToolbarCommandsList(ZEMCmdContainer* toolbar)
    : ZEMDlgDialog(MainWindow(), ZEMString("Toolbar_list_of_commands"), ZEMDlgWithOKCancelButtons),
      _toolbar(toolbar) {
  _commandSelector = new ZEMDlgSelectorList(this, ZEMString("ToolbarListOfCommands"), ZEMDlgListMultiSelect);
  _commandSelector->SetVisibleTextWidth(15);
  _commandSelector->SetVisibleLineCount(12);
  SetAttachment(_commandSelector, ZEMDlgAttachAllSides);
  auto* helpFrame = new ZEMDlgFrame(this, ZEMString("HelpContainer"));
  SetAttachment(helpFrame, ZEMDlgAttachBottom | ZEMDlgAttachLeft | ZEMDlgAttachRight);
  _help = new ZEMDlgLabel(helpFrame, ZEMString("HelpText"));
  _help->SetTitle(ZEMUnicodeString());
  AddAnalyseNotificationCB(_commandSelector, _commandSelector->GetListSelectNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMToolbarCommandsList::SelectCB));
  // Activating a line takes the same path as OK, but the father then receives the list's
  // notification and not the dialog's.
  AddAnalyseNotificationCB(_commandSelector, _commandSelector->GetListActivateNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMToolbarCommandsList::OKCB));
  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMToolbarCommandsList::OKCB));
  for (ZEMNotification* end : {GetDiaCANCELNotification(), GetWindCloseNotification()})
    AddAnalyseNotificationCB(this, end->IsA(), ZEMCommandMethodCast(&ZEMToolbarCommandsList::CloseCB));
  SetTitle(ZEMGetCatalogMessage("ZEMToolbarCommandsList", "Toolbar_list_of_commands.Title",
                                ZEMUStr("Toolbar Commands")));
  Fill(toolbar);
  // Stays off until SelectCB reports a selection.
  SetButtonSensitivity(OKButton, ZEMDlgDisable);
  SetVisibility(ZEMDlgShow);
}

ZEMToolbarCommandsList::~ZEMToolbarCommandsList() = default;

// Goes through the stored reference at each call, so callers should be ready for null.
ZEMCmdContainer* ZEMToolbarCommandsList::GetToolbar() const { return _toolbar.Get(); }

ZEMString ZEMToolbarCommandsList::GetResourceFilename(int level) const {
  if (level == 0) return ZEMString("ZEMToolbarCommandsList");
  return ZEMDlgDialog::GetResourceFilename(level > 0 ? level - 1 : level);
}

void ZEMToolbarCommandsList::Fill(ZEMCmdContainer* toolbar) {
  // The starters' own order; separators and submenus give no line.
  for (ZEMCmdAccess* child = toolbar ? toolbar->GetChild() : nullptr; child; child = child->GetNext()) {
    auto* starter = child->IsAKindOf(ZEMCmdStarter::ClassName()) ? static_cast<ZEMCmdStarter*>(child) : nullptr;
    if (!starter) continue;
    // Without the header prefix a starter's command may carry.
    const ZEMString id = starter->GetHeaderIdentifier();
    // A starter with no identifier or no known header is left out of both the list and _ids.
    // Adding to one without the other would shift the commands of the lines that follow.
    ZEMCommandHeader* header = id.IsEmpty() ? nullptr : Find(id);
    if (!header) continue;
    _ids.Append(id);
    _commandSelector->SetLine(header->GetTitle());
  }
}

// The list is new at each call and is not kept here, so the caller has to delete it. It is empty,
// not null, when nothing is selected.
ZEMListValZEMString* ZEMToolbarCommandsList::GetSelectedCommands() {
  auto* ids = new ZEMListValZEMString();
  if (!_commandSelector) return ids;
  std::vector<int> lines(static_cast<std::size_t>(_commandSelector->GetSelectCount()));
  const int n = _commandSelector->GetSelect(lines.data(), static_cast<int>(lines.size()));
  for (int k = 0; k < n; ++k) {
    if (lines[k] + 1 > _ids.Size()) continue;
    if (ZEMCommandHeader* header = Find(_ids[lines[k] + 1])) ids->Append(header->GetID());
  }
  return ids;
}

void ZEMToolbarCommandsList::SelectCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMCheckReturnVoid(_commandSelector);
  SetButtonSensitivity(OKButton, ZEMDlgEnable);
  const int line = _commandSelector->GetSelect();
  // With several lines selected, the help shown is that of the one line GetSelect returns.
  if (line < 0 || line + 1 > _ids.Size() || !_help) return;
  if (ZEMCommandHeader* header = Find(_ids[line + 1])) _help->SetTitle(header->GetHelp());
}

void ZEMToolbarCommandsList::OKCB(ZEMCommand*, ZEMNotification* notification, void*) {
  // The father may close this dialog while it handles the notification; the hold keeps the object
  // until the method returns.
  ZEMKeepAlive hold(this);
  SetButtonSensitivity(OKButton, ZEMDlgEnable);
  // Passed on unchanged, so the father can tell OK from an activated line by the notification
  // itself.
  if (ZEMCommand* father = GetFather(); father && notification) SendNotification(father, notification);
}

void ZEMToolbarCommandsList::CloseCB(ZEMCommand*, ZEMNotification*, void*) { ZEMAfrDumpToDeclarativeCmd::Close(this); }
