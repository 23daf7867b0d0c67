/*
 * Shows a dialog with one line per window title and brings the chosen window forward in a given
 * workbench. The windows and the workbench name come from the menu passed in, and a line's index
 * is also the window's index in that list, which is how a selection finds its window again. OK and
 * activating a line share one callback, which hands the work to the menu class and then requests
 * the dialog's destruction.
 */
#include "ZEMWorkbenchAndWindowSelector.h"

#include "ZEMCheck.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMKeepAlive.h"
#include "ZEMNotification.h"
#include "ZEMWorkbenchCtx.h"

ZEMImplementClass(ZEMWorkbenchAndWindowSelector, Component, ZEMDlgDialog, "ApplicationFrame");

namespace {
constexpr unsigned long kSelectorStyle = 0xE00;
constexpr int kLineAtEnd = -1;
constexpr int kLineMode = 0x40;
}  // namespace

ZEMWorkbenchAndWindowSelector::ZEMWorkbenchAndWindowSelector(ZEMDialog* parent, ZEMWorkbenchCtx* menu)
    : ZEMDlgDialog(parent, ZEMString("WindowSelector"), kSelectorStyle), _menu(menu), _workbench("") {
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMWorkbenchAndWindowSelector::CloseCB));
  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMWorkbenchAndWindowSelector::SelectCB));
  auto* list = new ZEMDlgSelectorList(this, ZEMString("winList"));
  _list = list;
  AddAnalyseNotificationCB(list, list->GetListActivateNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMWorkbenchAndWindowSelector::SelectCB));
  list->SetVisibleTextWidth(12);
  list->SetVisibleLineCount(10);
  SetAttachment(list, ZEMDlgAttachAllSides);

  // The menu must have set its window list and workbench name before this constructor runs, as
  // they are read here; without a menu the list stays empty.
  if (menu) {
    _windows = menu->GetSelectorWindows();
    _workbench = menu->GetSelectorWorkbench();
  }
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  ZEMFrmWindow* current = layout ? layout->GetCurrentWindow() : nullptr;
  for (const ZEMWeakRef<ZEMFrmWindow>& held : _windows) {
    ZEMFrmWindow* window = held.Get();
    // A window gone since keeps its line, so that the lines keep their places.
    list->SetLine(window && !window->IsDestroyed() ? window->GetTitle() : ZEMUnicodeString(), kLineAtEnd, kLineMode);
    if (window && window == current) list->SetSelect(list->GetLineCount() - 1, 0);
  }
  SetVisibility(ZEMDlgShow);
}

ZEMWorkbenchAndWindowSelector::~ZEMWorkbenchAndWindowSelector() = default;

ZEMString ZEMWorkbenchAndWindowSelector::GetResourceFilename(int index) const {
  return index == 0 ? ZEMString("ZEMWorkbenchAndWindowSelector") : ZEMDlgDialog::GetResourceFilename(index - 1);
}

void ZEMWorkbenchAndWindowSelector::SelectCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMKeepAlive hold(this);
  const ZEMDlgSelectorList* list = _list.Get();
  if (!ZEMCheckFailed(list)) {
    const int line = list->GetSelect();
    if (line >= 0 && line < static_cast<int>(_windows.size()))
      if (ZEMFrmWindow* window = _windows[static_cast<std::size_t>(line)].Get(); window && !window->IsDestroyed())
        ZEMWorkbenchCtx::ActivateWindowInWorkbench(_workbench, window);
  }
  RequestDelayedDestruction();
  // Once the list reference is dropped, a second notification before the delayed destruction finds
  // no list and activates nothing.
  _list.Reset();
  _menu.Reset();
}

void ZEMWorkbenchAndWindowSelector::CloseCB(ZEMCommand*, ZEMNotification*, void*) { RequestDelayedDestruction(); }
