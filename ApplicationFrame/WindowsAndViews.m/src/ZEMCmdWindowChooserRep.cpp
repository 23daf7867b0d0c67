/*
 * Fills a menu with one check item per open window, plus a submenu for the auxiliary windows, and
 * starts the command that activates the chosen one. Build takes a snapshot of the layout's windows
 * into lists whose order gives the entry numbers. Those numbers travel as callback data and lead
 * back from a chosen item to its window. Widgets and windows can die independently of the rep, so
 * references are tested before use. SetCheck moves the check marks to the current window and its
 * active auxiliary window.
 */
#include "ZEMCmdWindowChooserRep.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "ZEMAfrShortenDocumentName.h"
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCheck.h"
#include "ZEMCmdWindowSelector.h"
#include "ZEMDlgCheckItem.h"
#include "ZEMDlgSeparatorItem.h"
#include "ZEMDlgSubMenu.h"
#include "ZEMFrmActivateWindowCmd.h"
#include "ZEMFrmAuxWindow.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMKeepAlive.h"
#include "ZEMNotification.h"
#include "ZEMTrace.h"
#include "ZEMWindowChooserHeader.h"

ZEMImplementClass(ZEMCmdWindowChooserRep, Component, ZEMCmdStarterRep, "ApplicationFrame");

namespace {
constexpr unsigned long kItemStyle = 0x80000000UL;
// Entries 1 to 9 stand for single windows; entry 10 stands for all the windows after them.
constexpr int kNumbered = 9;
constexpr int kMoreWindows = 10;

// The entry number itself is stored in the callback's pointer argument, so nothing is allocated or
// freed for it; Value reverses the cast.
void* Data(int value) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(value)); }
int Value(void* data) { return static_cast<int>(reinterpret_cast<std::intptr_t>(data)); }

// The item the user chose, when it is checked after the choice. One that
// the choice unchecked is checked again: it still names the current window.
ZEMDlgCheckItem* ChosenChecked(ZEMCommand* sender, int line) {
  auto* item = dynamic_cast<ZEMDlgCheckItem*>(sender);
  if (!item) {
    ZEMReportCheck("sendObject", __FILE__, line);
    return nullptr;
  }
  if (item->GetState() == ZEMDlgChecked) return item;
  item->SetState(ZEMDlgChecked, 1);
  // Null makes the calling callback return at once, so choosing the entry of the current window
  // starts no activation command.
  return nullptr;
}

// The entry of window in windows (from 1), 10 beyond the ninth; 0 when absent.
template <class W>
int EntryOf(const std::vector<ZEMWeakRef<W>>& windows, const W* window) {
  // Index 4 gives entry 5, while index 11 is capped to 10. Callers pass a non-null window, so an
  // emptied reference cannot match it.
  for (std::size_t k = 0; k < windows.size(); ++k)
    if (windows[k].Get() == window) return k + 1 > kNumbered ? kMoreWindows : static_cast<int>(k) + 1;
  return 0;
}

// Entries count from 1, so entry 3 reads index 2. Entry 0, the "absent" result of EntryOf, yields
// null, as does a slot whose item has gone.
ZEMDlgCheckItem* ItemAt(const std::vector<ZEMWeakRef<ZEMDlgCheckItem>>& items, int entry) {
  return entry >= 1 && entry <= static_cast<int>(items.size()) ? items[static_cast<std::size_t>(entry - 1)].Get()
                                                                : nullptr;
}

void TraceOutOfRange() {
  ZEMTrace trace("MOREFRAME");
  trace.Trace("*** ERROR: ZEMCmdWindowChooserRep::SetCheck ()\n");
  trace.Trace("*** index out of range !\n");
}

// The items go at once, their callbacks on the rep first.
void DeleteItems(ZEMCommand* rep, std::vector<ZEMWeakRef<ZEMDlgCheckItem>>& held) {
  std::vector<ZEMWeakRef<ZEMDlgCheckItem>> items;
  // Swapping first leaves the member list empty before any item is deleted, so code that runs
  // during a deletion cannot meet a list that is still being walked.
  items.swap(held);
  for (auto& one : items)
    if (ZEMDlgCheckItem* item = one.Get()) {
      rep->RemoveAnalyseNotificationCB(item);
      rep->RemoveSubscriberCallbacks(item);
      if (!item->IsDestroyed()) item->Deletion();
    }
}
}  // namespace

// The base follows no header: the rep's own widget is only its separator,
// which must not take the header's title or availability.
ZEMCmdWindowChooserRep::ZEMCmdWindowChooserRep(ZEMCmdStarter* starter, ZEMDialog* parent,
                                               ZEMWindowChooserHeader* header)
    : ZEMCmdStarterRep(starter, parent, nullptr), _father(parent), _header(header) {
  // Build reads the father and header members, so it runs in the body, after both are initialised.
  Build();
}

// The items hold callbacks bound to this rep, so they have to go before it does.
ZEMCmdWindowChooserRep::~ZEMCmdWindowChooserRep() { DestroyItems(); }

ZEMCommandHeader* ZEMCmdWindowChooserRep::GetHeader() { return _header.Get(); }

// Without a header a later Build only clears the menu, and choosing a numbered entry no longer
// creates an activation command.
void ZEMCmdWindowChooserRep::ForgetHeader() { _header.Reset(); }

int ZEMCmdWindowChooserRep::GetItemCount() const { return static_cast<int>(_items.size()); }

ZEMDlgCheckItem* ZEMCmdWindowChooserRep::GetItem(int entry) const {
  return entry >= 1 && entry <= GetItemCount() ? _items[static_cast<std::size_t>(entry - 1)].Get() : nullptr;
}

void ZEMCmdWindowChooserRep::DestroyItems() {
  DeleteItems(this, _items);
  if (ZEMDlgSeparatorItem* separator = _separator.Get()) {
    _separator.Reset();
    // Build made the separator the rep's own dialog through SetDialogMember, so the base lets go
    // of it before the widget is deleted.
    ForgetDialog();
    if (!separator->IsDestroyed()) separator->Deletion();
  }
  _windows.clear();
  _moreWindows.clear();
  // The auxiliary items are built under the submenu, so they are detached and deleted before the
  // submenu itself.
  DeleteItems(this, _auxItems);
  for (ZEMDialog* dialog : {static_cast<ZEMDialog*>(_auxSubMenu.Get()), static_cast<ZEMDialog*>(_auxSeparator.Get())})
    if (dialog && !dialog->IsDestroyed()) dialog->Deletion();
  _auxSubMenu.Reset();
  _auxSeparator.Reset();
  _auxWindows.clear();
}

int ZEMCmdWindowChooserRep::GetAuxItemCount() const { return static_cast<int>(_auxItems.size()); }

ZEMDlgCheckItem* ZEMCmdWindowChooserRep::GetAuxItem(int entry) const { return ItemAt(_auxItems, entry); }

// Can be called repeatedly: it first removes what the last call made. If the layout, header or
// father is not available, the rep simply stays empty.
void ZEMCmdWindowChooserRep::Build() {
  DestroyItems();
  ZEMWindowChooserHeader* header = _header.Get();
  ZEMFrmLayout* layout = header ? header->GetLayout() : nullptr;
  ZEMDialog* father = _father.Get();
  if (!layout || !header || !father || father->IsDestroyed()) return;
  const ZEMListPtrZEMFrmWindow windows = layout->GetWindowList(0, 0);
  ZEMFrmWindow* current = layout->GetCurrentWindow();
  const int count = windows.Size();
  if (count >= 1) {
    auto* separator = new ZEMDlgSeparatorItem(father, ZEMString("WindowChooserSep"), kItemStyle);
    _separator = separator;
    // The separator, not an item, becomes the rep's own dialog; the one before the auxiliary
    // submenu is kept only in its own field.
    SetDialogMember(separator);
  }
  // The layout's list is indexed from 1. With 12 windows, 9 go to _windows and 3 to _moreWindows.
  for (int k = 1; k <= count; ++k)
    if (k <= kNumbered) _windows.emplace_back(windows[k]);
    else _moreWindows.push_back(windows[k]);
  // Three windows give three items; twelve give ten, the last being the "More Windows ..." entry.
  for (int entry = 1; entry <= std::min(count, kMoreWindows); ++entry) MakeItem(entry, false);
  // The auxiliary windows of every window, in the order of their windows.
  for (ZEMFrmWindow* window : windows)
    for (ZEMFrmAuxWindow* aux : window->GetAuxWindowList()) _auxWindows.emplace_back(aux);
  // Unlike the document windows, the auxiliary ones stay in one list however many there are;
  // EntryOf does the capping for them.
  const int auxCount = static_cast<int>(_auxWindows.size());
  if (auxCount >= 1) {
    _auxSeparator = new ZEMDlgSeparatorItem(father, ZEMString("AuxWindowChooserSep"), kItemStyle);
    auto* submenu = new ZEMDlgSubMenu(father, ZEMString("AuxWindowSubMenu"), kItemStyle);
    submenu->SetTitle(header->GetAuxEntryTitle(0));
    // Must be set before the loop below, because MakeItem takes the submenu from this field as the
    // parent of its items.
    _auxSubMenu = submenu;
    for (int entry = 1; entry <= std::min(auxCount, kMoreWindows); ++entry) MakeItem(entry, true);
  }
  // Comes last because SetCheck looks up both the window lists and the items.
  if (current) SetCheck(current);
}

// Build is the caller and has already checked the header and the father, so they are used here
// without a test.
void ZEMCmdWindowChooserRep::MakeItem(int entry, bool auxiliary) {
  ZEMWindowChooserHeader* header = _header.Get();
  // "More Windows ..." of the auxiliary submenu is entry 11.
  const int number = auxiliary && entry > kNumbered ? kMoreWindows + 1 : entry;
  ZEMDialog* father = auxiliary ? static_cast<ZEMDialog*>(_auxSubMenu.Get()) : _father.Get();
  auto* item = new ZEMDlgCheckItem(father, ZEMString("WindowChooser" + std::to_string(number)), kItemStyle);
  const ZEMUnicodeString title = auxiliary ? header->GetAuxEntryTitle(entry) : header->GetEntryTitle(entry);
  const char* modify = item->GetChkIModifyNotification()->IsA();
  if (entry <= kNumbered) {
    // Entry 3 gets the title "3 " followed by the shortened document name; the help text below
    // keeps the full title.
    item->SetTitle(ZEMUnicodeString::FromUTF8(std::to_string(entry) + " ") + ZEMAfrShortenDocumentName(title));
    AddAnalyseNotificationCB(item, modify,
                             auxiliary ? ZEMCommandMethodCast(&ZEMCmdWindowChooserRep::AuxWindowItemCB)
                                       : ZEMCommandMethodCast(&ZEMCmdWindowChooserRep::WindowItemCB),
                             Data(entry));
  } else {
    item->SetTitle(title);
    // The selector's mode: 1 the document windows, 2 the auxiliary ones.
    AddAnalyseNotificationCB(item, modify, ZEMCommandMethodCast(&ZEMCmdWindowChooserRep::MoreWindowsCB),
                             Data(auxiliary ? 2 : 1));
  }
  item->SetHelp(title);
  item->SetMnemonic(auxiliary ? header->GetAuxEntryMnemonic(entry) : header->GetEntryMnemonic(entry));
  item->SetFather(this);
  // If an item is deleted by something other than DeleteItems, this subscription lets the rep
  // empty its slot.
  AddCallback(item, ZEMCommand::Delete(), ZEMSubscriberMethodCast(&ZEMCmdWindowChooserRep::ItemDeletedCB));
  (auxiliary ? _auxItems : _items).emplace_back(item);
}

// The publisher arrives as an untyped address, so each item is converted to ZEMCommand before the
// two are compared.
void ZEMCmdWindowChooserRep::ItemDeletedCB(const char*, void* publisher, ZEMNotification*, void*, int) {
  // The slot stays, empty, so that the entries keep their numbers.
  for (auto* items : {&_items, &_auxItems})
    for (auto& held : *items)
      if (ZEMDlgCheckItem* item = held.Get(); item && static_cast<void*>(static_cast<ZEMCommand*>(item)) == publisher) {
      RemoveAnalyseNotificationCB(item);
      RemoveSubscriberCallbacks(item);
      held.Reset();
    }
}

// Clears every check mark in both lists before setting the new ones, so a null window leaves
// nothing checked.
void ZEMCmdWindowChooserRep::SetCheck(ZEMFrmWindow* window) {
  for (auto* items : {&_items, &_auxItems})
    for (auto& held : *items)
      if (ZEMDlgCheckItem* item = held.Get()) item->SetState(ZEMDlgUnchecked, 0);
  if (!window) return;
  // A window beyond the ninth has no item of its own: "More Windows ..." is it.
  int entry = EntryOf(_windows, window);
  // The eleventh window is not in _windows, so EntryOf returns 0; finding it in _moreWindows turns
  // that into entry 10.
  if (!entry && std::find(_moreWindows.begin(), _moreWindows.end(), window) != _moreWindows.end()) entry = kMoreWindows;
  // GetItem returns null both for entry 0, an unknown window, and for a slot whose item was
  // deleted; either is traced and the auxiliary part still runs.
  if (ZEMDlgCheckItem* item = GetItem(entry)) item->SetState(ZEMDlgChecked, 0);
  else TraceOutOfRange();
  ZEMFrmAuxWindow* aux = window->GetActiveAuxWindow();
  if (!aux || _auxItems.empty()) return;
  // _auxWindows is not split, so EntryOf alone already gives 10 for the twelfth auxiliary window.
  if (ZEMDlgCheckItem* item = ItemAt(_auxItems, EntryOf(_auxWindows, aux))) item->SetState(ZEMDlgChecked, 0);
  else TraceOutOfRange();
}

void ZEMCmdWindowChooserRep::WindowItemCB(ZEMCommand* sender, ZEMNotification*, void* data) {
  if (!ChosenChecked(sender, __LINE__)) return;
  const int entry = Value(data);
  ZEMFrmWindow* window = entry >= 1 && entry <= static_cast<int>(_windows.size())
                             ? _windows[static_cast<std::size_t>(entry - 1)].Get()
                             : nullptr;
  // The window may have closed since Build, so the weak reference and its destroyed state are both
  // tested.
  if (window && !window->IsDestroyed() && _header) new ZEMFrmActivateWindowCmd(window);
}

void ZEMCmdWindowChooserRep::AuxWindowItemCB(ZEMCommand* sender, ZEMNotification*, void* data) {
  if (!ChosenChecked(sender, __LINE__)) return;
  const int entry = Value(data);
  ZEMFrmAuxWindow* window = entry >= 1 && entry <= static_cast<int>(_auxWindows.size())
                                ? _auxWindows[static_cast<std::size_t>(entry - 1)].Get()
                                : nullptr;
  if (window && !window->IsDestroyed() && !window->IsDeleted() && _header) new ZEMFrmActivateWindowCmd(window);
}

void ZEMCmdWindowChooserRep::MoreWindowsCB(ZEMCommand* sender, ZEMNotification*, void* data) {
  if (!ChosenChecked(sender, __LINE__)) return;
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  // The callback data is the selector's mode, not an entry number. Without a frame the dialog gets
  // a null father.
  new ZEMCmdWindowSelector(frame ? frame->GetApplicationDocument() : nullptr, Value(data));
}
