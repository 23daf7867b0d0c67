/*
 * Shows a dialog listing either the document windows or the auxiliary windows, and activates the
 * one the user picks. The constructor fills the list and, in step with it, a vector of window
 * references, so a line number is also an index into that vector. Confirming the dialog and
 * activating a line lead to the same callback. Both callbacks end by requesting the dialog's
 * destruction, so an instance serves for one choice.
 */
#include "ZEMCmdWindowSelector.h"

#include "ZEMDlgSelectorList.h"
#include "ZEMFrmAuxWindow.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMKeepAlive.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMCmdWindowSelector, Component, ZEMDlgDialog, "ApplicationFrame");

namespace {
constexpr unsigned long kSelectorStyle = 0xE00;
constexpr int kDocumentWindows = 1;
constexpr int kAuxWindows = 2;
constexpr int kLineAtEnd = -1;
constexpr int kLineMode = 0x40;
}  // namespace

// A mode other than 1 or 2, or a missing current layout, still shows the dialog, but with an empty
// list.
ZEMCmdWindowSelector::ZEMCmdWindowSelector(ZEMDialog* father, int mode)
    : ZEMDlgDialog(father, ZEMString("WindowSelector"), kSelectorStyle), _mode(mode) {
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(), ZEMCommandMethodCast(&ZEMCmdWindowSelector::CloseCB));
  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMCmdWindowSelector::SelectCB));
  auto* list = new ZEMDlgSelectorList(this, ZEMString("winList"));
  _list = list;
  AddAnalyseNotificationCB(list, list->GetListActivateNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMCmdWindowSelector::SelectCB));
  list->SetVisibleTextWidth(12);
  list->SetVisibleLineCount(10);
  SetAttachment(list, ZEMDlgAttachAllSides);

  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  _layout = layout;
  list->ClearLine();
  if (layout && _mode == kDocumentWindows) {
    ZEMFrmWindow* current = layout->GetCurrentWindow();
    _current = current;
    for (ZEMFrmWindow* window : layout->GetWindowList(0, 0)) {
      // Each window is stored along with its line; adding one without the other would make
      // SelectCB pick the wrong window.
      _windows.emplace_back(window);
      list->SetLine(window->GetTitle(), kLineAtEnd, kLineMode);
      if (window == current) list->SetSelect(list->GetLineCount() - 1, 0);
    }
  }
  if (layout && _mode == kAuxWindows) {
    ZEMFrmWindow* current = layout->GetCurrentWindow();
    _current = current;
    // Only the active auxiliary window of the current window is preselected; without one, no line
    // is.
    ZEMFrmAuxWindow* active = current ? current->GetActiveAuxWindow() : nullptr;
    for (ZEMFrmWindow* window : layout->GetWindowList(0, 0))
      for (ZEMFrmAuxWindow* aux : window->GetAuxWindowList()) {
        _auxWindows.emplace_back(aux);
        list->SetLine(aux->GetTitle(), kLineAtEnd, kLineMode);
        if (aux == active) list->SetSelect(list->GetLineCount() - 1, 0);
      }
  }
  SetVisibility(ZEMDlgShow);
}

ZEMCmdWindowSelector::~ZEMCmdWindowSelector() = default;

// Index 0 is this class's own resource file, and higher ones go to the base shifted down by one,
// so index 2 here is the base's index 1.
ZEMString ZEMCmdWindowSelector::GetResourceFilename(int index) const {
  return index == 0 ? ZEMString("ZEMCmdWindowSelector") : ZEMDlgDialog::GetResourceFilename(index - 1);
}

void ZEMCmdWindowSelector::SelectCB(ZEMCommand*, ZEMNotification*, void*) {
  // Activating a window can run other code, so the dialog is held until the destruction request at
  // the end.
  ZEMKeepAlive hold(this);
  const ZEMDlgSelectorList* list = _list.Get();
  // With no list the line is -1, which fails both range tests below; the dialog then closes
  // without activating anything.
  const int line = list ? list->GetSelect() : -1;
  // The window of the line shown, not whichever now stands at its place.
  if (_mode == kDocumentWindows && line >= 0 && line < static_cast<int>(_windows.size()))
    if (ZEMFrmWindow* window = _windows[static_cast<std::size_t>(line)].Get(); window && !window->IsDestroyed())
      if (ZEMFrmLayout* layout = _layout.Get()) layout->SetCurrentWindow(window);
  if (_mode == kAuxWindows && line >= 0 && line < static_cast<int>(_auxWindows.size()))
    if (ZEMFrmAuxWindow* aux = _auxWindows[static_cast<std::size_t>(line)].Get();
        aux && !aux->IsDestroyed() && !aux->IsDeleted())
      aux->Activate();
  RequestDelayedDestruction();
}

void ZEMCmdWindowSelector::CloseCB(ZEMCommand*, ZEMNotification*, void*) { RequestDelayedDestruction(); }
