/*
 * Fills a contextual menu with the favourite workbenches each time it is shown, and acts on the
 * entry chosen. A favourite whose workshop has other windows in the current layout becomes a
 * submenu of those windows; otherwise it is a plain item. Plain items, best guess items and
 * submenus are named after their workbench, and activation reads that name back. Where a submenu
 * has too many windows, a further entry opens a selector dialog, which takes its window list from
 * this menu and ends in the same activation function as a window item.
 */
#include "ZEMWorkbenchCtx.h"

#include "ZEMAfrShortenDocumentName.h"
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMChangeWorkbenchCommand.h"
#include "ZEMCheck.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMDlgMenuIActivateNotification.h"
#include "ZEMDlgSubMenu.h"
#include "ZEMFrmActivateWindowCmd.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMFrmWindowCtxItem.h"
#include "ZEMHandle.h"
#include "ZEMIUIActivate.h"
#include "ZEMKeepAlive.h"
#include "ZEMMoreWindowCtxItem.h"
#include "ZEMMsgCatalog.h"
#include "ZEMPathElement.h"
#include "ZEMWindowChooserHeader.h"
#include "ZEMWorkbench.h"
#include "ZEMWorkbenchAndWindowSelector.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMWorkbenchCtx, Component, ZEMDlgContextualMenu, "ApplicationFrame");

namespace {
constexpr unsigned long kMenuStyle = 0x20000;
constexpr int kWindowItems = 11;
constexpr int kMoreThan = 10;

// The workshop the editor's UI-active object works in, or empty.
ZEMString WorkshopOf(ZEMFrmEditor* editor) {
  ZEMPathElement& path = editor->GetUIActiveObject();
  ZEMBaseUnknown* leaf = path.GetSize() > 0 ? path[path.GetSize() - 1] : nullptr;
  ZEMIUIActivate* activable = nullptr;
  // An empty path, a leaf without the interface or a failed query all give an empty name, so the
  // window is not counted for a named workshop.
  if (!leaf || FAILED(leaf->QueryInterface(IID_ZEMIUIActivate, reinterpret_cast<void**>(&activable))) || !activable)
    return ZEMString("");
  auto held = ZEMIUIActivate_var::Take(activable);
  return held->GetWorkshop();
}
}  // namespace

ZEMWorkbenchCtx::ZEMWorkbenchCtx(ZEMDialog* parent) : ZEMDlgContextualMenu(parent, ZEMString("WorkbenchMenu"), kMenuStyle) {
  // The built-in title is set first and gives way only to a message that is not empty, so the
  // entry has a text even without a catalog.
  _bestGuessTitle = ZEMUnicodeString(u"<Best guess>");
  if (const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get("ZEMWorkbenchCtx")) {
    const ZEMUnicodeString title = catalog->BuildMessage("BestGuess.Title");
    if (!title.IsEmpty()) _bestGuessTitle = title;
  }
  AddAnalyseNotificationCB(this, GetVisibilityNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMWorkbenchCtx::VisibilityCB));
  ZEMDlgMenuIActivateNotification activation;
  // No item is named as the source, because items are made in Fill and replaced at each showing;
  // ItemActivateCB tells them apart by type.
  AddAnalyseNotificationCB(nullptr, activation.IsA(), ZEMCommandMethodCast(&ZEMWorkbenchCtx::ItemActivateCB));
}

ZEMWorkbenchCtx::~ZEMWorkbenchCtx() = default;

void ZEMWorkbenchCtx::VisibilityCB(ZEMCommand*, ZEMNotification*, void*) {
  // Hiding the menu changes nothing: its items stay until the next showing replaces them.
  if (GetVisibility() != ZEMDlgShow) return;
  ZEMKeepAlive hold(this);
  Empty();
  Fill();
}

void ZEMWorkbenchCtx::Empty() {
  // The items of the last opening go: the favourites and windows may have
  // changed since, and an item must never outlive the window it names.
  while (GetChildCount() > 0) {
    // Children count from 1, so the count is also the number of the last child. The loop ends only
    // if Deletion lowers the count at once; a null child stops it too.
    ZEMDialog* child = GetChildFromChildNumber(GetChildCount());
    if (!child) break;
    child->Deletion();
  }
}

void ZEMWorkbenchCtx::Fill() {
  // The current window of the current layout.
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  if (ZEMCheckFailed(layout)) return;
  ZEMFrmWindow* current = layout->GetCurrentWindow();
  const ZEMListPtrZEMFrmWindow windows = layout->GetWindowList(0, 2);
  // One entry per favourite workbench.
  const ZEMListPtrZEMWorkbench favourites = ZEMWorkbench::GetFavWorkbenches(1);
  for (ZEMWorkbench* favourite : favourites) {
    if (ZEMCheckFailed(favourite)) return;
    // The windows of its workshop, with their numbers.
    const ZEMString workshop = favourite->GetFather() ? favourite->GetFather()->GetName() : favourite->GetName();
    // The two vectors run in parallel. A number is the window's place, from 1, in the whole layout
    // list, not in the workshop: if windows 2 and 5 match, numbers holds 2 and 5, and the items
    // get those names.
    std::vector<ZEMFrmWindow*> ofWorkshop;
    std::vector<int> numbers;
    for (int k = 1; k <= windows.Size(); ++k) {
      ZEMFrmWindow* window = windows[k];
      if (ZEMCheckFailed(window)) return;
      ZEMFrmEditor* editor = window->GetEditor();
      // A failed check here ends the whole filling, not just this window; entries already made
      // stay in the menu.
      if (ZEMCheckFailed(editor)) return;
      if (!(WorkshopOf(editor) == workshop)) continue;
      ofWorkshop.push_back(window);
      numbers.push_back(k);
    }
    const ZEMString& name = favourite->GetName();
    // No other window: a plain item.
    if (ofWorkshop.empty() || (ofWorkshop.size() == 1 && ofWorkshop.front() == current)) {
      auto* item = new ZEMDlgPushItem(this, name);
      item->SetHelp(favourite->GetHelp());
      item->SetIconName(favourite->GetIconName(ZEMWorkbench::NormalCtx));
      continue;
    }
    // Else a submenu of those windows.
    auto* submenu = new ZEMDlgSubMenu(this, name);
    submenu->SetIconName(favourite->GetIconName(ZEMWorkbench::NormalCtx));
    int made = 0;
    // The current window is skipped without using up one of the 11 places, since made grows only
    // when an item is created.
    for (std::size_t i = 0; i < ofWorkshop.size() && made < kWindowItems; ++i) {
      ZEMFrmWindow* window = ofWorkshop[i];
      if (window == current) continue;
      auto* item = new ZEMFrmWindowCtxItem(submenu, ZEMString::BuildFromNum(numbers[i]), window);
      item->SetTitle(ZEMAfrShortenDocumentName(window->GetTitle()));
      item->SetHelp(window->GetTitle());
      ++made;
    }
    const int count = static_cast<int>(ofWorkshop.size());
    // count includes the current window and made does not. With 13 windows, one of them current,
    // 11 are listed and 13 exceeds both 10 and 11, so the entry is added; with 11 windows, none
    // current, all are listed and it is not.
    if (count > kMoreThan && count > made) {
      // The entry receives every window of the workshop, including the current one and those
      // already listed.
      auto* more = new ZEMMoreWindowCtxItem(submenu, ofWorkshop);
      ZEMUnicodeString title;
      char mnemonic = '\0';
      ZEMWindowChooserHeader::GetMoreWindowsText(title, mnemonic);
      more->SetTitle(title);
      more->SetMnemonic(mnemonic);
    }
    // The name must remain the workbench's, since ItemActivateCB passes it to DoTransition; only
    // the title shows the best guess text.
    auto* guess = new ZEMDlgPushItem(submenu, name);
    guess->SetTitle(_bestGuessTitle);
    guess->SetHelp(favourite->GetHelp());
    guess->SetIconName(favourite->GetIconName(ZEMWorkbench::NormalRep));
  }
}

void ZEMWorkbenchCtx::ItemActivateCB(ZEMCommand* sender, ZEMNotification*, void*) {
  auto* item = dynamic_cast<ZEMDialog*>(sender);
  ZEMCommand* father = item ? item->GetFather() : nullptr;
  if (!father) return;
  ZEMKeepAlive hold(this);
  // Window items must be caught before the general case: their name is a number such as "5", not a
  // workbench. The workbench is the name of the submenu around them.
  if (auto* windowItem = dynamic_cast<ZEMFrmWindowCtxItem*>(item)) {
    auto* submenu = dynamic_cast<ZEMDialog*>(father);
    if (submenu) ActivateWindowInWorkbench(submenu->GetName(), windowItem->GetWindow());
    return;
  }
  if (auto* more = dynamic_cast<ZEMMoreWindowCtxItem*>(item)) {
    auto* submenu = dynamic_cast<ZEMDialog*>(father);
    // Both members must be set before the selector is created, as its constructor reads them
    // through the menu.
    _selectorWindows = more->GetWindows();
    _selectorWorkbench = submenu ? submenu->GetName() : ZEMString("");
    ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
    _selector = new ZEMWorkbenchAndWindowSelector(frame ? frame->GetApplicationDocument() : nullptr, this);
    return;
  }
  ZEMWorkbench::DoTransition(item->GetName());
}

void ZEMWorkbenchCtx::ActivateWindowInWorkbench(const ZEMString& workbench, ZEMFrmWindow* window) {
  if (!window || window->IsDestroyed()) return;
  // The current layout and the frame letter.
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  if (ZEMCheckFailed(layout)) return;
  l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
  if (ZEMCheckFailed(letter)) return;
  ZEMFrmWindow* current = layout->GetCurrentWindow();
  if (ZEMCheckFailed(current)) return;
  // With a shared editor the workbench can be changed in the current workshop right away;
  // otherwise the wish is recorded for the other workshop before the activation command is
  // created.
  if (window->GetEditor() == current->GetEditor()) {
    // The workbench the user is in now.
    ZEMCmdWorkshop* workshop = letter->GetCurrentWorkshop();
    if (ZEMCheckFailed(workshop)) return;
    ZEMCmdWorkbench* now = workshop->GetCurrentWorkbench();
    // Nothing is changed if the workbench is already the current one, or if the workshop has none
    // current; the window is activated all the same.
    if (now && !(now->GetName() == workbench))
      for (ZEMCmdAccess* access = workshop->GetWorkbench(); access; access = access->GetNext())
        if (auto* target = dynamic_cast<ZEMCmdWorkbench*>(access); target && target->GetName() == workbench) {
          new ZEMChangeWorkbenchCommand(workshop, target);
          break;
        }
  } else if (ZEMWorkbench* entry = ZEMWorkbench::GetWorkbench(workbench); entry && entry->GetFather()) {
    // 3. The workshop takes it when the window's document becomes current.
    ZEMWorkbench::SetNextWorkbench(entry->GetFather()->GetName(), workbench);
  }
  // The window becomes current.
  new ZEMFrmActivateWindowCmd(window);
}
