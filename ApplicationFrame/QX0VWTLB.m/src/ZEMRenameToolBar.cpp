/*
 * Gives a new title to the toolbar that was current when the dialog was built. The constructor
 * fills in the old title and shows the dialog at once; notifications drive it from there. OK asks
 * the open customize dialog whether the title is taken: if so a warning box opens and the rename
 * dialog stays up, otherwise the title goes to the toolbar and its window. The destructor has the
 * customize dialog refresh its pages.
 */
#include "ZEMRenameToolBar.h"

#include <algorithm>
#include <new>

#include "ZEMCmdContainer.h"
#include "ZEMCmdRep.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgNotify.h"
#include "ZEMDnDCustomize.h"
#include "ZEMExternalObject.h"
#include "ZEMKeepAlive.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"
#include "ZEMToolbarLevels.h"

ZEMImplementClass(ZEMRenameToolBar, Component, ZEMFrmDialog, "ApplicationFrame");

namespace {
constexpr const char* kCatalog = "ZEMRenameToolBar";

// Gives null instead of an exception when memory runs out. The argument is ignored: the
// constructor takes its toolbar from ZEMCurrentContainer.
ZEMBaseUnknown* fctCreateZEMRenameToolBar(void*) { return new (std::nothrow) ZEMRenameToolBar(); }

[[maybe_unused]] const int registered =
    ZEMRegisterExternalFactory("fctCreateZEMRenameToolBar", &fctCreateZEMRenameToolBar);
}  // namespace

ZEMRenameToolBar::ZEMRenameToolBar()
    : ZEMFrmDialog(ZEMToolbarLevels::MainWindow(), ZEMString("RenameToolBar"), ZEMDlgWithOKCancelButtons),
      _frame(l_ZEMApplicationFrame::GetFrame()), _toolbar(ZEMCurrentContainer) {
  RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  auto* label = new ZEMDlgLabel(this, ZEMString("NewNameLabel"));
  label->SetTitle(ZEMGetCatalogMessage(kCatalog, "NewNameLabel.Title", ZEMUStr("New name:")));
  label->SetGridConstraints(0, 0);
  _newName = new ZEMDlgEditor(this, ZEMString("NewName"));
  _newName->SetGridConstraints(0, 1, 1, 1, ZEMDlgAttachAllSides);
  ZEMUnicodeString title;
  if (ZEMCmdContainer* toolbar = _toolbar.Get()) title = toolbar->GetTitle();
  _newName->SetText(title);
  // Never narrower than 12: a title of 5 characters gives 12, one of 20 gives 20.
  _newName->SetVisibleTextWidth(std::max(static_cast<int>(title.u16().size()), 12));
  SetTitle(ZEMUStr("Rename ") + title);
  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMRenameToolBar::OKCB),
                           _toolbar.Get());
  for (ZEMNotification* end : {GetDiaCANCELNotification(), GetWindCloseNotification()})
    AddAnalyseNotificationCB(this, end->IsA(), ZEMCommandMethodCast(&ZEMRenameToolBar::CancelCB));
  SetVisibility(ZEMDlgShow);
}

ZEMRenameToolBar::~ZEMRenameToolBar() {
  if (ZEMCurrentCustomizeDialog) ZEMCurrentCustomizeDialog->UpdatePages();
}

int ZEMRenameToolBar::Activate(ZEMCommand*, ZEMNotification*) {
  SetSensitivity(ZEMDlgEnable);
  return 0;
}

// Level 0 is this class's own catalogue. Higher levels go to the base class one lower, so 1 asks
// it for its level 0; a negative level passes unchanged.
ZEMString ZEMRenameToolBar::GetResourceFilename(int level) const {
  if (level == 0) return ZEMString(kCatalog);
  return ZEMFrmDialog::GetResourceFilename(level > 0 ? level - 1 : level);
}

void ZEMRenameToolBar::OKCB(ZEMCommand*, ZEMNotification*, void*) {
  if (!_newName || IsDestroyed()) return;
  const ZEMUnicodeString text = _newName->GetText();
  if (ZEMCurrentCustomizeDialog && ZEMCurrentCustomizeDialog->NbOccurToolBarName(text) >= 1) {
    ZEMDlgNotify* box = ZEMToolbarLevels::NameTakenBox(this, kCatalog, "RenameError", "RenameErrorText", text);
    if (!box) return;
    AddAnalyseNotificationCB(box, box->GetNfyOKNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMRenameToolBar::NotifyModeCB));
    box->SetVisibility(ZEMDlgShow);
    return;
  }
  // The toolbar taken when the dialog was built, if it is still there.
  if (ZEMCmdContainer* toolbar = _toolbar.Get()) {
    ZEMKeepAlive hold(toolbar);
    // Must come before SetTitle, or the clone would be taken with the new title already set.
    toolbar->SaveClone();
    toolbar->SetTitle(text, 0);
    // A toolbar without a representation or window still gets its new title; there is just no
    // window to update.
    if (ZEMCmdRep* rep = toolbar->GetRep())
      if (ZEMDialog* window = rep->GetDialog()) window->SetTitle(text);
  }
  SetVisibility(ZEMDlgHide);
  RequestDelayedDestruction();
}

void ZEMRenameToolBar::CancelCB(ZEMCommand*, ZEMNotification*, void*) {
  SetVisibility(ZEMDlgHide);
  Cancel(nullptr, nullptr);
}

// The box arrives as the sender. It alone is taken down, so the user can try another name in the
// rename dialog.
void ZEMRenameToolBar::NotifyModeCB(ZEMCommand* from, ZEMNotification*, void*) {
  auto* box = dynamic_cast<ZEMDlgNotify*>(from);
  if (!box) return;
  RemoveAnalyseNotificationCB(box);
  box->SetVisibility(ZEMDlgHide);
  box->RequestDelayedDestruction();
}
