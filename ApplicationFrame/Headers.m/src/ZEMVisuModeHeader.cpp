/*
 * A radio header whose selected item mirrors the view mode of the current 3D viewer. DoShow turns
 * the viewer's mode bits into an item number and selects it. Created representations are listed in
 * _reps, and the first of them makes Follow subscribe to the headers behind the items.
 * AvailabilityCB then greys or restores the matching item in the listed menus and toolbars.
 */
#include "ZEMVisuModeHeader.h"

#include <algorithm>
#include <string_view>

#include "ZEMAfrFrameServices.h"
#include "ZEMAfrHeaderFamily.h"
#include "ZEMCmdRadioRepMenu.h"
#include "ZEMCmdRadioRepTBar.h"
#include "ZEMCmdStarter.h"
#include "ZEMDialog.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMNotification.h"
#include "ZEMRecord.h"

namespace {
// Shared by the whole class: the latest header built from an identifier sets it, and a clone
// leaves it alone.
int customItem = 7;

bool ReplayingOldRecord(int below) {
  ZEMRecord* record = ZEMRecord::GetMain();
  // True only during a replay: for a limit of 13, a record of level 12 passes and one of level 13
  // does not.
  return record && record->IsReplay() && record->GetSoftwareRecordLevel("IADRecordLevel") < below;
}
}  // namespace

ZEMImplementClass(ZEMVisuModeHeader, Component, ZEMFrmRadioHeader, "ApplicationFrame");
ZEMCommandHeader* ZEMVisuModeHeader::Clone() { return new (std::nothrow) ZEMVisuModeHeader(this); }
ZEMAfrImplementHeaderResourceFile(ZEMVisuModeHeader, ZEMFrmRadioHeader, "ZEMVisuModeHeader")

ZEMVisuModeHeader::ZEMVisuModeHeader(const ZEMString& identifier) : ZEMFrmRadioHeader(identifier) {
  // Old records know six items, with the custom one last; otherwise it is the seventh.
  customItem = ReplayingOldRecord(13) ? 6 : 7;
}

// Representations and subscriptions stay with the source; the clone subscribes when it gets a
// representation of its own.
ZEMVisuModeHeader::ZEMVisuModeHeader(ZEMVisuModeHeader* source) : ZEMFrmRadioHeader(source) {}

ZEMVisuModeHeader::~ZEMVisuModeHeader() {
  if (!_subscribed) return;
  RemoveSubscriberCallbacks(this, BecomeAvailableEvent());
  // A header that has died since reads as null here and needs no removal.
  for (const Followed& item : _followed)
    if (ZEMCommandHeader* header = item.header.Get()) RemoveSubscriberCallbacks(header);
}

int ZEMVisuModeHeader::GetCustomItem() { return customItem; }

int ZEMVisuModeHeader::ItemOfViewMode(int m, int replay) {
  auto bit = [m](int mask) { return (m & mask) != 0; };
  // A replay tests single bits and the first match wins, whereas live use compares the whole
  // value. Mode 3 gives 5 in a replay but 2 live; mode 9 gives 6 in a replay but 5 live.
  if (replay) {
    if (bit(2) && !bit(1)) return 1;
    if (bit(16)) return 2;
    if (bit(32)) return 3;
    if (bit(1) && !bit(2) && !bit(8)) return 4;
    if (bit(1) && bit(2) && !bit(8)) return 5;
    return 6;
  }
  switch (m) {
    case 1: return 1;
    case 3: return 2;
    case 0x2003: return 3;
    case 0x43: return 4;
    case 9: return 5;
    // Modes outside the table: 2 gives item 6, while 0x13, which has bits 1 and 2 both set, gives
    // the custom item.
    default: return bit(2) && !bit(1) ? 6 : customItem;
  }
}

void ZEMVisuModeHeader::DoShow() {
  auto* viewer = dynamic_cast<ZEMNavigation3DViewer*>(ZEMAfrFrameServices::Get().GetCurrentWindowViewer());
  // Without a 3D viewer the selection stays as it was.
  if (!viewer) return;
  SetSelect(ItemOfViewMode(viewer->ViewMode(-1), ReplayingOldRecord(13) ? 1 : 0), 0);
}

ZEMCmdRep* ZEMVisuModeHeader::CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  ZEMCmdRep* rep = ZEMFrmRadioHeader::CreateMenuRep(starter, parent);
  if (!rep) return nullptr;
  // Listed by weak reference, so the list does not keep a representation alive.
  _reps.emplace_back(rep);
  Follow();
  return rep;
}

ZEMCmdRep* ZEMVisuModeHeader::CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  ZEMCmdRep* rep = ZEMFrmRadioHeader::CreateToolbarRep(starter, parent);
  if (!rep) return nullptr;
  _reps.emplace_back(rep);
  Follow();
  if (auto* box = dynamic_cast<ZEMCmdRadioRepTBar*>(rep))
    if (ZEMDialog* custom = box->GetButton(customItem))
      custom->SetIconName(ZEMString("I_UndefCustViewOption"), ZEMString("IP_UndefCustViewOption"),
                          ZEMString("IF_UndefCustViewOption"), ZEMString(""));
  return rep;
}

void ZEMVisuModeHeader::Unlisted(ZEMCmdStarter* starter) {
  ZEMCmdRep* rep = starter ? starter->GetRep() : nullptr;
  // Drops the starter's representation and also entries whose representation has gone; a null
  // starter clears out just the latter.
  std::erase_if(_reps, [rep](const ZEMWeakRef<ZEMCmdRep>& entry) { return !entry.Get() || entry.Get() == rep; });
}

void ZEMVisuModeHeader::DestroyMenuRep(ZEMCmdStarter* starter) {
  // Must come before the base call, while the starter still holds the representation.
  Unlisted(starter);
  ZEMFrmRadioHeader::DestroyMenuRep(starter);
}

void ZEMVisuModeHeader::DestroyToolbarRep(ZEMCmdStarter* starter) {
  Unlisted(starter);
  ZEMFrmRadioHeader::DestroyToolbarRep(starter);
}

void ZEMVisuModeHeader::Follow() {
  // Subscribing once is enough, since the callback serves all listed representations; a second
  // time would double the calls.
  if (_subscribed) return;
  _subscribed = 1;
  const ZEMSubscriberMethod method = ZEMSubscriberMethodCast(&ZEMVisuModeHeader::AvailabilityCB);
  AddCallback(this, BecomeAvailableEvent(), method);
  const ZEMListValZEMString items = GetCmdList();
  // The list counts from 1 and the position is the item number. A missing header leaves a gap: if
  // the second of three is absent, items 1 and 3 are followed under their own numbers.
  for (int i = 1; i <= items.Size(); ++i) {
    ZEMCommandHeader* header = GetHeaderFromList(items[i], 1);
    if (!header) continue;
    AddCallback(header, BecomeAvailableEvent(), method);
    AddCallback(header, BecomeUnavailableEvent(), method);
    _followed.push_back({i, ZEMWeakRef<ZEMCommandHeader>(header)});
  }
}

void ZEMVisuModeHeader::SetItemAvailability(int i, bool available) {
  // Walks a copy, because the calls below may lead to representations being listed or dropped.
  for (const ZEMWeakRef<ZEMCmdRep>& entry : std::vector<ZEMWeakRef<ZEMCmdRep>>(_reps)) {
    ZEMCmdRep* rep = entry.Get();
    // A dead entry gives null, fails both casts and is passed over.
    if (auto* menu = dynamic_cast<ZEMCmdRadioRepMenu*>(rep)) {
      if (available) menu->SetAvailable(i);
      else menu->SetUnavailable(i);
    } else if (auto* box = dynamic_cast<ZEMCmdRadioRepTBar*>(rep)) {
      if (available) box->SetAvailable(i);
      else box->SetUnavailable(i);
    }
  }
}

void ZEMVisuModeHeader::AvailabilityCB(const char* event, void* sender, ZEMNotification* notification, void*, int) {
  const std::vector<Followed> followed = _followed;
  // The sender arrives as void*, so both sides must be the address of the same base class part;
  // comparing with a plain "this" could fail under multiple inheritance.
  if (sender == static_cast<ZEMEventSubscriber*>(this)) {
    // Back available: the items whose header is not stay greyed.
    for (const Followed& entry : followed)
      if (ZEMCommandHeader* header = entry.header.Get(); header && !header->IsAvailable())
        SetItemAvailability(entry.item, false);
    return;
  }
  int item = 0;
  ZEMCommandHeader* changed = nullptr;
  for (const Followed& entry : followed)
    if (ZEMCommandHeader* header = entry.header.Get(); header && sender == static_cast<ZEMEventSubscriber*>(header)) {
      item = entry.item;
      changed = header;
      break;
    }
  if (!item) return;
  // The notification decides when there is one; the event name is used only without it.
  const bool unavailable = notification ? notification->IsAKindOf(BecomeUnavailableEvent()) != 0
                                        : event && std::string_view(event) == BecomeUnavailableEvent();
  if (!unavailable) {
    SetItemAvailability(item, true);
    return;
  }
  // Hidden lines no longer drawn: the view goes back to plain shading.
  auto* viewer = dynamic_cast<ZEMNavigation3DViewer*>(ZEMAfrFrameServices::Get().GetCurrentWindowViewer());
  if (viewer && changed->GetID().str() == "Hlr" && viewer->ViewMode(16)) SetSelect(1, 1);
  SetItemAvailability(item, false);
}
