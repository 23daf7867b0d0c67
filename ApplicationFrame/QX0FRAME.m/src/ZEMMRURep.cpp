/*
 * Shows up to five recent documents as numbered menu items followed by a separator. Fill brings
 * the items in line with the manager's list, first at construction and then at each change the
 * manager announces; OpenCB starts the header's command for the chosen file. The menu may die
 * first, so callbacks begin with ParentAlive, which lets go of everything once the parent is gone.
 * Unmake, by contrast, deletes items that still exist.
 */
#include "ZEMMRURep.h"

#include <cstdint>
#include <map>
#include <string>

#include "ZEMCmdAccess.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgPushItem.h"
#include "ZEMExternalArgument.h"
#include "ZEMDlgSeparatorItem.h"
#include "ZEMGroupPolicy.h"
#include "ZEMHandle.h"
#include "ZEMKeepAlive.h"
#include "ZEMMRUManager.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMMRURep, Component, ZEMCmdStarterRep, "ApplicationFrame");

namespace {
constexpr unsigned long kItemStyle = 0x80000000UL;
constexpr int kNoRecordingPolicy = 32;

// The index travels in the pointer value itself, so there is nothing to allocate or free;
// DataIndex turns it back.
void* IndexData(int index) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(index)); }
int DataIndex(void* data) { return static_cast<int>(reinterpret_cast<std::intptr_t>(data)); }
}  // namespace

ZEMMRURep::ZEMMRURep(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header)
    : ZEMCmdStarterRep(starter, parent, header), _starter(starter), _parent(parent), _header(header) {
  ZEMMRUManager* manager = ZEMMRUManager::GetMRUManager();
  if (!manager) return;
  _manager = manager;
  // When the policy forbids recording, no items are made, here or at later changes.
  _forbidden = ZEMGroupPolicy::Get(kNoRecordingPolicy) == 1;
  AddCallback(manager, ZEMMRUManager::MRUModified(), ZEMSubscriberMethodCast(&ZEMMRURep::MRUModifiedCB));
  if (!_forbidden) Fill();
}

ZEMMRURep::~ZEMMRURep() { Unmake(); }

int ZEMMRURep::ParentAlive() {
  ZEMDialog* parent = _parent.Get();
  if (parent && !parent->IsDestroyed()) return 1;
  // Once the parent is gone the handles are emptied without deleting the items, and later calls
  // find nothing to work on.
  Forget();
  return 0;
}

void ZEMMRURep::DropManager() {
  // Unsubscribing comes before the handle is reset, because the manager can outlive this object.
  if (ZEMMRUManager* manager = _manager.Get()) RemoveSubscriberCallbacks(manager);
  _manager.Reset();
  _starter.Reset();
  _parent.Reset();
  _header.Reset();
}

void ZEMMRURep::Forget() {
  // The items went with their menu.
  for (auto& item : _items) item.Reset();
  _separator.Reset();
  DropManager();
}

void ZEMMRURep::Unmake() {
  for (auto& slot : _items)
    if (ZEMDlgPushItem* item = slot.Get()) {
      // The slot is emptied and the callbacks removed before Deletion, so that ItemDeletedCB is
      // not called for an item removed here.
      slot.Reset();
      RemoveSubscriberCallbacks(item);
      RemoveAnalyseNotificationCB(item);
      if (!item->IsDestroyed()) item->Deletion();
    }
  if (ZEMDlgSeparatorItem* separator = _separator.Get()) {
    _separator.Reset();
    if (!separator->IsDestroyed()) separator->Deletion();
  }
  DropManager();
}

void ZEMMRURep::Fill() {
  ZEMMRUManager* manager = _manager.Get();
  if (!manager) return;
  int count = 0;
  // count ends as the number of listed paths: with two paths the loop breaks at i = 2 with count
  // 2, and slots 2 to 4 are cleared below; with five it ends at 5.
  for (int i = 0; i < 5; ++i, count = i) {
    const ZEMUnicodeString path = manager->GetMRU(i);
    if (path.IsEmpty()) break;
    // ParentAlive has already dropped all handles when it fails, so there is nothing left to tidy
    // here.
    if (!ParentAlive()) return;
    const std::string number = std::to_string(i + 1);
    ZEMDlgPushItem* item = _items[i].Get();
    if (!item) {
      item = new ZEMDlgPushItem(_parent.Get(), ZEMString("MRU" + number), kItemStyle);
      item->SetMnemonic(number[0]);
      item->SetFather(this);
      // Each item carries its position, not its path. The file is looked up when the item is
      // chosen, so an existing item only needs a new title and help text when the list changes.
      AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification()->IsA(),
                               ZEMCommandMethodCast(&ZEMMRURep::OpenCB), IndexData(i));
      AddCallback(item, ZEMCommand::Delete(), ZEMSubscriberMethodCast(&ZEMMRURep::ItemDeletedCB));
      _items[i] = item;
    }
    // Item 0 with the title "Part" reads "1 Part"; the full path goes into the help.
    item->SetTitle(ZEMUnicodeString::FromUTF8(number + " ") + manager->GetMRUTitle(i));
    item->SetHelp(path);
  }
  // A shorter list: the items past it would name files no longer listed.
  for (int i = count; i < 5; ++i)
    if (ZEMDlgPushItem* item = _items[i].Get()) {
      _items[i].Reset();
      RemoveSubscriberCallbacks(item);
      RemoveAnalyseNotificationCB(item);
      if (!item->IsDestroyed()) item->Deletion();
    }
  // With no items left, the separator would stand alone.
  if (!_items[0])
    if (ZEMDlgSeparatorItem* separator = _separator.Get()) {
      _separator.Reset();
      if (!separator->IsDestroyed()) separator->Deletion();
    }
  // Made after the items so that it comes behind them; one that exists already is kept.
  if (_items[0] && !_separator) _separator = new ZEMDlgSeparatorItem(_parent.Get(), ZEMString("SepMRU"), kItemStyle);
}

void ZEMMRURep::OpenCB(ZEMCommand*, ZEMNotification*, void* data) {
  if (!ParentAlive()) return;
  ZEMMRUManager* manager = _manager.Get();
  ZEMCommandHeader* header = _header.Get();
  if (!manager || !header) return;
  // The started command may change or close the menu; both objects are held until the header's
  // argument has been reset.
  ZEMKeepAlive hold(this);
  ZEMKeepAlive holdHeader(header);
  const ZEMUnicodeString* argument = StartArgument(ZEMUnicodeString(u"MRU") + manager->GetMRU(DataIndex(data)));
  // The start rule of the command line: a Unicode text only for a class
  // that reads one (or an untyped one, as this entry always gave), the
  // 8-bit text for a class that reads that.
  const bool text = !header->GetClass().IsEmpty() &&
                    ZEMExternalArgumentForm(header->GetClass().ConvertToChar(), header->GetName().ConvertToChar()) ==
                        ZEMArgumentForm::Text;
  // The header's own copy of an 8-bit text goes to the command as a copy.
  if (text) header->SetCharArgument(argument->ConvertToChar());
  else header->SetArgument(static_cast<void*>(const_cast<ZEMUnicodeString*>(argument)));
  header->StartCommand();
  // The header is not left pointing at the text of this start.
  header->SetArgument(static_cast<void*>(nullptr));
}

const ZEMUnicodeString* ZEMMRURep::StartArgument(const ZEMUnicodeString& text) {
  // The command may keep the text beyond its start: each text stays, unchanged,
  // for the process (one per file chosen).
  static std::map<std::u16string, ZEMUnicodeString> kept;
  // Choosing the same file again returns the text already kept. A std::map does not move its
  // entries when others are added, so pointers given out earlier stay valid.
  auto [entry, made] = kept.try_emplace(text.u16(), text);
  (void)made;
  return &entry->second;
}

void ZEMMRURep::MRUModifiedCB(const char*, void*, ZEMNotification*, void*, int) {
  if (_forbidden || !ParentAlive()) return;
  ZEMKeepAlive hold(this);
  bool relink = false;
  // An empty fifth slot means that Fill may add an item, which would land behind the present
  // separator. With five items only titles and help change, and the separator stays.
  if (!_items[4]) {
    // Made again after the items.
    if (ZEMDlgSeparatorItem* separator = _separator.Get()) {
      _separator.Reset();
      separator->Deletion();
    }
    relink = true;
  }
  ZEMCmdStarter* starter = _starter.Get();
  // Fetched only when the separator is absent; what follows the starter is then sent the unset
  // event before new items are made.
  ZEMHandle<ZEMCmdAccess> next(!_separator && starter ? starter->GetNext() : nullptr);
  if (next) next->DispatchCallbacks(ZEMCmdAccess::UnsetNextEvent(), nullptr, static_cast<void*>(next.get()));
  Fill();
  // The starter is read again because Fill drops the handles if the parent is found gone.
  if (relink && (starter = _starter.Get()))
    starter->DispatchCallbacks(ZEMCmdAccess::SetNextEvent(), nullptr, static_cast<void*>(starter));
}

// Handles an item deleted from outside: its slot is freed, so that the next Fill makes a new item
// there. The publisher is compared as a ZEMCommand address, since a pointer to the derived class
// may differ from one to its base.
void ZEMMRURep::ItemDeletedCB(const char*, void* publisher, ZEMNotification*, void*, int) {
  if (!ParentAlive()) return;
  for (auto& slot : _items) {
    ZEMDlgPushItem* item = slot.Get();
    if (!item) {
      slot.Reset();
    } else if (static_cast<void*>(static_cast<ZEMCommand*>(item)) == publisher) {
      RemoveSubscriberCallbacks(item);
      RemoveAnalyseNotificationCB(item);
      slot.Reset();
    }
  }
}
