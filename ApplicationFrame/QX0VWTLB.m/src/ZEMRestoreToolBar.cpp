/*
 * Asks for confirmation, then puts one toolbar back to its saved version, which is the sibling of
 * the same name right behind it. The toolbar is the container that was current when the dialog was
 * built. RestoreCB holds it and calls Restore, which checks that there is a version to go back to
 * and finds the level; Replace then takes the user's version out of the chain and gives its window
 * to the saved one. The dialog closes after OK whether or not something was restored.
 */
#include "ZEMRestoreToolBar.h"

#include <new>

#include "ZEMCmdContainer.h"
#include "ZEMCmdRep.h"
#include "ZEMDlgToolBar.h"
#include "ZEMDnDCustomize.h"
#include "ZEMExternalObject.h"
#include "ZEMHandle.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"
#include "ZEMPalette.h"
#include "ZEMToolbarLevels.h"
#include "ZEMTrace.h"

ZEMImplementClass(ZEMRestoreToolBar, Component, ZEMFrmNotify, "ApplicationFrame");

namespace {
constexpr const char* kCatalog = "ZEMRestoreToolBar";

ZEMBaseUnknown* fctCreateZEMRestoreToolBar(void*) { return new (std::nothrow) ZEMRestoreToolBar(); }

[[maybe_unused]] const int registered =
    ZEMRegisterExternalFactory("fctCreateZEMRestoreToolBar", &fctCreateZEMRestoreToolBar);
}  // namespace

ZEMRestoreToolBar::ZEMRestoreToolBar()
    : ZEMFrmNotify(ZEMToolbarLevels::MainWindow(), ZEMString("RestoreWarning"), ZEMDlgButtonsOKCancel),
      _levels(new ZEMToolbarLevels()), _toolbar(ZEMCurrentContainer) {
  const ZEMUnicodeString title = _toolbar.Get() ? _toolbar->GetTitle() : ZEMUnicodeString();
  ZEMUnicodeString text;
  if (const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get(kCatalog)) catalog->GetMessage("Restore.Title", text);
  text = ZEMMsgCatalog::SubstituteParameters(text, {title});
  // Without a catalogue text the question is put together here: a toolbar titled Draw gives
  // "Restore Draw ?".
  SetText(text.IsEmpty() ? ZEMUStr("Restore ") + title + ZEMUStr(" ?") : text);
  SetTitle(ZEMGetCatalogMessage(kCatalog, "RestoreWarning.Title", ZEMUStr("Restore Toolbar")));
  AddAnalyseNotificationCB(this, GetNfyOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMRestoreToolBar::RestoreCB));
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(), ZEMCommandMethodCast(&ZEMRestoreToolBar::CloseCB));
  SetVisibility(ZEMDlgShow);
}

ZEMRestoreToolBar::~ZEMRestoreToolBar() {
  delete _levels;
  if (ZEMCurrentCustomizeDialog) ZEMCurrentCustomizeDialog->UpdatePages();
}

ZEMString ZEMRestoreToolBar::GetResourceFilename(int level) const {
  if (level == 0) return ZEMString(kCatalog);
  return ZEMFrmNotify::GetResourceFilename(level > 0 ? level - 1 : level);
}

void ZEMRestoreToolBar::CloseCB(ZEMCommand*, ZEMNotification*, void*) {
  if (IsDestroyed()) return;
  SetVisibility(ZEMDlgHide);
  RequestDelayedDestruction();
}

void ZEMRestoreToolBar::RestoreCB(ZEMCommand*, ZEMNotification*, void*) {
  if (IsDestroyed()) return;
  ZEMCmdContainer* toolbar = _toolbar.Get();
  ZEMTrace("ViewToolBars").Trace("RestoreCB: %s\n", toolbar ? toolbar->GetTitle().ToUTF8().c_str() : "");
  // The toolbar may have gone since the dialog opened, and the frame's menu is left alone; in both
  // cases the dialog just closes.
  if (toolbar && toolbar != l_ZEMApplicationFrame::GetFrameMenu()) {
    ZEMHandle<ZEMCmdContainer> hold(toolbar);
    Restore(toolbar, toolbar->GetNext());
  }
  CloseCB(nullptr, nullptr, nullptr);
}

void ZEMRestoreToolBar::Restore(ZEMCmdContainer* toolbar, ZEMCmdAccess* next) {
  if (toolbar->GetPersistence() != ZEMCmdAccess::User) return;
  // Only the user's version in front of its saved one: a toolbar the user
  // made has nothing to go back to.
  if (!next || next->GetName() != toolbar->GetName()) return;
  // On the trace, not on standard output, which is the console's.
  if (ZEMCmdWorkshop* workshop = _levels->Workshop()) workshop->FlatDump(ZEMCmdAccess::Trace, 1);
  // Find fills in the sibling in front, which Replace needs for relinking. A level of -1 means
  // that none of the three levels holds the toolbar, and nothing has been changed yet.
  ZEMCmdAccess* previous = nullptr;
  const int level = _levels->Find(toolbar, previous);
  if (level < 0 || !Replace(toolbar, previous, level)) return;
  // The dialog lets go of the old toolbar before it is released. ZEMCurrentContainer then moves to
  // the saved version, so that the next dialog starts from a toolbar that is still in the tree.
  _toolbar.Reset();
  ZEMToolbarLevels::Release(toolbar);
  ZEMCurrentContainer = dynamic_cast<ZEMCmdContainer*>(next);
}

bool ZEMRestoreToolBar::Replace(ZEMCmdContainer* toolbar, ZEMCmdAccess* previous, int level) {
  // Must be read first: Unlink sets the toolbar's next to null.
  auto* saved = dynamic_cast<ZEMCmdContainer*>(toolbar->GetNext());
  ZEMDlgToolBar* window = nullptr;
  const bool shown = toolbar->IsDisplayed() != 0;
  // For a hidden toolbar no button is deleted or created; the two versions change places in the
  // chain and nothing else.
  if (shown) {
    if (ZEMCmdRep* rep = toolbar->GetRep()) window = dynamic_cast<ZEMDlgToolBar*>(rep->GetDialog());
    if (ZEMPalette* palette = toolbar->GetPalette()) palette->DeleteButtons(0, 1, 0);
  }
  if (!_levels->Unlink(level, previous, toolbar)) return false;
  if (shown && saved)
    if (ZEMPalette* palette = saved->GetPalette())
      palette->CreateButtons(ZEMToolbarLevels::ApplicationDocument(), saved, window, 0);
  return true;
}
