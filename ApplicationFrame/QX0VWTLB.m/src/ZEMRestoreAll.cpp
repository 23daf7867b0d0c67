/*
 * Asks whether to restore the contents or the positions of the toolbars, then works through the
 * three levels of ZEMToolbarLevels. The mode string given to the constructor picks both the
 * question and the work. For "contents", user versions are unlinked from their chain so that the
 * saved version behind them moves up; for another mode, toolbars are shown or hidden by their
 * palette's initial visibility and the icon boxes are reset. The levels are taken at construction
 * and freed by the destructor.
 */
#include "ZEMRestoreAll.h"

#include <vector>

#include "ZEMApplicationDocument.h"
#include "ZEMCheck.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdRep.h"
#include "ZEMDlgDocumentProtected.h"
#include "ZEMDlgToolBar.h"
#include "ZEMDnDCustomize.h"
#include "ZEMHandle.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"
#include "ZEMPalette.h"
#include "ZEMToolbarLevels.h"

ZEMImplementClass(ZEMRestoreAll, Component, ZEMFrmNotify, "ApplicationFrame");

namespace {
constexpr const char* kCatalog = "ZEMRestoreAll";
}

ZEMRestoreAll::ZEMRestoreAll(const ZEMString& mode)
    : ZEMFrmNotify(ZEMToolbarLevels::MainWindow(), ZEMString("RestoreAll"), ZEMDlgButtonsOKCancel),
      _levels(new ZEMToolbarLevels()), _mode(mode) {
  const bool contents = _mode == "contents";
  SetText(contents ? ZEMGetCatalogMessage(kCatalog, "TextContents", ZEMUStr("Restore contents of all toolbars ?"))
                   : ZEMGetCatalogMessage(kCatalog, "TextPosition", ZEMUStr("Restore position of all toolbars ?")));
  SetTitle(ZEMGetCatalogMessage(kCatalog, "RestoreAll.Title", ZEMUStr("Restore All")));
  AddAnalyseNotificationCB(this, GetNfyOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMRestoreAll::RestoreAllCB));
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(), ZEMCommandMethodCast(&ZEMRestoreAll::CloseCB));
  SetVisibility(ZEMDlgShow);
}

ZEMRestoreAll::~ZEMRestoreAll() {
  delete _levels;
  if (ZEMCurrentCustomizeDialog) ZEMCurrentCustomizeDialog->UpdatePages();
}

ZEMString ZEMRestoreAll::GetResourceFilename(int level) const {
  if (level == 0) return ZEMString(kCatalog);
  return ZEMFrmNotify::GetResourceFilename(level > 0 ? level - 1 : level);
}

void ZEMRestoreAll::CloseCB(ZEMCommand*, ZEMNotification*, void*) {
  if (IsDestroyed()) return;
  SetVisibility(ZEMDlgHide);
  RequestDelayedDestruction();
}

void ZEMRestoreAll::RestoreAllCB(ZEMCommand*, ZEMNotification*, void*) {
  if (IsDestroyed()) return;
  // Keeps the dialog until the method ends, as releasing a toolbar runs its subscribers'
  // callbacks.
  ZEMHandle<ZEMRestoreAll> hold(this);
  const bool contents = _mode == "contents";
  ZEMCmdWorkbench* workbench = _levels->Workbench();
  const ZEMString removed = workbench ? workbench->GetRemovedToolbar() : ZEMString("");
  l_ZEMApplicationFrame* frame = _levels->Frame();
  for (int level = 0; level < 3; ++level) {
    ZEMCmdContainer* owner = _levels->Get(level);
    if (!owner) continue;
    // The list first: restoring a toolbar changes the chain walked.
    std::vector<ZEMHandle<ZEMCmdAccess>> entries;
    for (ZEMCmdAccess* child = owner->GetChild(); child; child = child->GetNextVisible()) entries.emplace_back(child);
    // The node in front of the entry, followed along the chain: each
    // restore changes only what lies at the entry, so the walk is linear.
    ZEMCmdAccess* before = nullptr;
    // Take the chain A, A2, B with the entries A and B. A is found at the head, so before stays
    // null; once A is unlinked the chain is A2, B. The search for B passes A2, which becomes
    // before and is the node RestoreContents relinks from.
    for (const ZEMHandle<ZEMCmdAccess>& entry : entries) {
      auto* toolbar = dynamic_cast<ZEMCmdContainer*>(entry.get());
      if (!toolbar) continue;
      if (contents) {
        ZEMCmdAccess* at = before ? before->GetNext() : owner->GetChild();
        while (at && at != toolbar) {
          before = at;
          at = at->GetNext();
        }
        // The entry is no longer in this chain. The search has run to the end, so before is reset
        // and the next entry is looked for from the head.
        if (!at) {
          before = nullptr;
          continue;
        }
        RestoreContents(toolbar, level, before);
        continue;
      }
      if (ZEMPalette* palette = toolbar->GetPalette()) {
        // An initial visibility of 0 shows the toolbar and 1 hides it; another value leaves it as
        // it is.
        if (palette->GetInitialVisibility() == 0 && frame) toolbar->Show(frame->GetApplicationDocument());
        else if (palette->GetInitialVisibility() == 1) toolbar->Hide(1);
        palette->CleanDialogSettings();
      }
      // Done after the palette step, so the workbench's removed toolbar ends up hidden even if
      // that step has just shown it.
      if (!removed.IsEmpty() && toolbar->GetName() == removed) toolbar->Hide(1);
    }
  }
  if (!contents)
    if (auto* document = dynamic_cast<ZEMDlgDocument*>(ZEMToolbarLevels::ApplicationDocument()))
      ZEMDlgDocumentProtected::ResetIconBoxToolBars(document);
  CloseCB(nullptr, nullptr, nullptr);
}

// The node given as previous must stand directly before toolbar, or be null for the first child:
// Unlink relinks from it without checking.
void ZEMRestoreAll::RestoreContents(ZEMCmdContainer* toolbar, int level, ZEMCmdAccess* previous) {
  if (toolbar->GetPersistence() != ZEMCmdAccess::User) return;
  ZEMDlgToolBar* window = nullptr;
  if (ZEMCmdRep* rep = toolbar->GetRep()) window = dynamic_cast<ZEMDlgToolBar*>(rep->GetDialog());
  // Read before Unlink, which clears the toolbar's link to its successor.
  auto* saved = dynamic_cast<ZEMCmdContainer*>(toolbar->GetNext());
  const bool hasSaved = saved && saved->GetName() == toolbar->GetName();
  const bool shown = toolbar->IsDisplayed() != 0;
  if (ZEMPalette* palette = toolbar->GetPalette()) palette->DeleteButtons(0, hasSaved ? 1 : 0, 0);
  // On failure the chain keeps its reference, so the toolbar must not be released.
  if (!_levels->Unlink(level, previous, toolbar)) return;
  if (hasSaved && _levels->Frame())
    if (ZEMPalette* palette = saved->GetPalette()) {
      palette->CreateButtons(ZEMToolbarLevels::ApplicationDocument(), saved, window, 0);
      if (!shown && window) window->SetVisibility(ZEMDlgHide);
    }
  // Unlink has passed on the chain's reference; it is given up here, after the subscribers have
  // been told.
  ZEMToolbarLevels::Release(toolbar);
}
