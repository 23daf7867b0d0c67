/*
 * Asks for confirmation and then takes one user toolbar out of the chain it hangs in. The
 * constructor reads the toolbar from ZEMCurrentContainer, so whoever opens the box must set that
 * first. OK leads to RemoveCB, which closes the box before it unlinks the toolbar; closing the
 * window leads to CloseCB alone. The destructor then refreshes the customize dialog, if one is
 * open.
 */
#include "ZEMDeleteToolBar.h"

#include "ZEMCheck.h"
#include "ZEMCmdContainer.h"
#include "ZEMDnDCustomize.h"
#include "ZEMHandle.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"
#include "ZEMToolbarLevels.h"
#include "ZEMTrace.h"

ZEMImplementClass(ZEMDeleteToolBar, Component, ZEMFrmNotify, "ApplicationFrame");

namespace {
constexpr const char* kCatalog = "ZEMDeleteToolBar";
}

ZEMDeleteToolBar::ZEMDeleteToolBar()
    : ZEMFrmNotify(ZEMToolbarLevels::MainWindow(), ZEMString("WarningDelete"), ZEMDlgButtonsOKCancel),
      _levels(new ZEMToolbarLevels()), _toolbar(ZEMCurrentContainer) {
  ZEMUnicodeString text;
  if (const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get(kCatalog); catalog && catalog->GetMessage("Delete.Title", text) == 0)
    text = ZEMMsgCatalog::SubstituteParameters(text, {_toolbar.Get() ? _toolbar->GetTitle() : ZEMUnicodeString()});
  SetText(text);
  SetTitle(ZEMGetCatalogMessage(kCatalog, "WarningDelete.Title", ZEMUStr("Delete Toolbar")));
  AddAnalyseNotificationCB(this, GetNfyOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMDeleteToolBar::RemoveCB));
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(), ZEMCommandMethodCast(&ZEMDeleteToolBar::CloseCB));
  SetVisibility(ZEMDlgShow);
}

ZEMDeleteToolBar::~ZEMDeleteToolBar() {
  delete _levels;
  if (ZEMCurrentCustomizeDialog) ZEMCurrentCustomizeDialog->UpdatePages();
}

ZEMString ZEMDeleteToolBar::GetResourceFilename(int level) const {
  if (level == 0) return ZEMString(kCatalog);
  // The base class numbers its own levels from 0, so level 2 here is its level 1; a negative level
  // passes through unchanged.
  return ZEMFrmNotify::GetResourceFilename(level > 0 ? level - 1 : level);
}

void ZEMDeleteToolBar::CloseCB(ZEMCommand*, ZEMNotification*, void*) {
  if (IsDestroyed()) return;
  SetVisibility(ZEMDlgHide);
  RequestDelayedDestruction();
}

void ZEMDeleteToolBar::RemoveCB(ZEMCommand*, ZEMNotification*, void*) {
  if (IsDestroyed()) return;
  // The toolbar taken when the box was built: a refill of the toolbar list
  // meanwhile changes nothing.
  ZEMCmdContainer* toolbar = _toolbar.Get();
  if (ZEMCheckFailed(toolbar)) {
    CloseCB(nullptr, nullptr, nullptr);
    return;
  }
  ZEMHandle<ZEMCmdContainer> hold(toolbar);
  ZEMTrace("ViewToolBars").Trace("RemoveCB: %s\n", toolbar->GetTitle().ToUTF8().c_str());
  CloseCB(nullptr, nullptr, nullptr);
  // A later UpdateBarList would otherwise look for this toolbar in order to select it.
  ZEMCurrentContainer = nullptr;
  // A toolbar that is not the user's stays in place; by now the box is closed all the same.
  if (toolbar->GetPersistence() != ZEMCmdAccess::User) return;
  ZEMCmdAccess* previous = nullptr;
  const int level = _levels->Find(toolbar, previous);
  if (level < 0 || !_levels->Unlink(level, previous, toolbar)) return;
  toolbar->ClearViews(1);
  _toolbar.Reset();
  // The chain's reference came back with the unlink.
  toolbar->Release();
}
