/*
 * Command header offering several numbered items, one of which is selected. Texts and icons sit in
 * parallel lists counted from 1, filled by setters, by copying from other headers, or from the
 * resource catalogues at the first getter call. Menu and toolbar representations are tracked
 * through weak references and told when the selection, availability or item count changes. Derived
 * classes keep a list of command identifiers parallel to the items and start the selected one
 * through the helpers at the end.
 */
#include "ZEMRadioHeader.h"

#include <algorithm>
#include <string>

#include "ZEMAfrEvents.h"
#include "ZEMCheck.h"
#include "ZEMCmdRadioRepMenu.h"
#include "ZEMCmdRadioRepTBar.h"
#include "ZEMCmdStarter.h"
#include "ZEMKeepAlive.h"

ZEMImplementClass(ZEMRadioHeader, Component, ZEMCommandHeader, "ApplicationFrame");

ZEMAfrImplementEvent(ZEMRadioHeader, "ZEMRadioHeader", SET_RADIO_ICON, nullptr)

namespace {
// A static, because getters return it by reference and it must outlive the call.
const ZEMUnicodeString& EmptyText() {
  static const ZEMUnicodeString empty;
  return empty;
}
const ZEMString& EmptyName() {
  static const ZEMString empty("");
  return empty;
}

// Places a value at position n, padding a short list first. With one entry and n = 4, two empties
// are appended and the value goes in at 4. Positions below 1 are ignored.
template <class T>
void InsertEntry(ZEMListValT<T>& list, int n, const T& value, const T& empty) {
  if (n < 1) return;
  while (list.Size() < n - 1) list.Append(empty);
  list.InsertAt(n, value);
}

template <class T>
const T& Entry(const ZEMListValT<T>& list, int n, const T& empty) {
  // Lists may be shorter than the item count, so a position outside them reads as empty.
  return n >= 1 && n <= list.Size() ? list[n] : empty;
}

// Builds a catalogue key, such as "Title.2" from "Title" and 2.
ZEMString ItemKey(const char* base, int n) { return ZEMString(std::string(base) + "." + std::to_string(n)); }
}  // namespace

ZEMRadioHeader::ZEMRadioHeader(const ZEMString& identifier)
    : ZEMCommandHeader(identifier, ZEMString("NotUsed"), ZEMString(""), nullptr, 1) {}

ZEMRadioHeader::ZEMRadioHeader(const ZEMString& identifier, int size)
    : ZEMCommandHeader(identifier, ZEMString("NotUsed"), ZEMString(""), nullptr, 1) {
  SetSize(size);
}

ZEMRadioHeader::ZEMRadioHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {
  ZEMCommandHeader* header = source;
  ZEMCheckReturnVoid(header);
  auto* radio = dynamic_cast<ZEMRadioHeader*>(source);
  if (!radio) return;
  _size = radio->_size;
  _selected = radio->_selected;
  // Going through the getters makes the source read its catalogues first, and gives an empty entry
  // where it has none, so each copied list has exactly _size entries.
  for (int n = 1; n <= _size; ++n) _titles.Append(radio->GetTitle(n));
  for (int n = 1; n <= _size; ++n) _normalIcons.Append(radio->GetIconName(n, 0));
  for (int n = 1; n <= _size; ++n) _focusedIcons.Append(radio->GetIconName(n, 4));
  for (int n = 1; n <= _size; ++n) _pressedIcons.Append(radio->GetIconName(n, 2));
  for (int n = 1; n <= _size; ++n) _shortHelps.Append(radio->GetShortHelp(n));
  for (int n = 1; n <= _size; ++n) _helps.Append(radio->GetHelp(n));
  for (int n = 1; n <= _size; ++n) _longHelps.Append(radio->GetLongHelp(n));
  // Copied last: the getters above may just have set it on the source. A copy marked as read does
  // not insert the catalogue values a second time.
  _resourcesRead = radio->_resourcesRead;
}

ZEMRadioHeader::~ZEMRadioHeader() = default;

ZEMCommandHeader* ZEMRadioHeader::Clone() { return new ZEMRadioHeader(this); }

// ---------------------------------------------------------------- items

void ZEMRadioHeader::ReadItemResources() {
  if (_resourcesRead) return;
  // Set before the lookups, so a getter called during them returns at once instead of starting
  // over.
  _resourcesRead = 1;
  auto text = [this](const char* base, int n, ZEMListValZEMUnicodeString& list) {
    ZEMUnicodeString value;
    // A result of 0 means the key was found. Missing or empty values leave the list untouched.
    if (GetResourceValue(ItemKey(base, n), value) == 0 && !value.u16().empty()) InsertEntry(list, n, value, EmptyText());
  };
  auto icon = [this](const char* base, int n, ZEMListValZEMString& list) {
    const ZEMString key = ItemKey(base, n);
    // The identifier's own entry first, then the key alone.
    for (const ZEMString& tried : {GetID() + ZEMString(".") + key, key}) {
      ZEMString value;
      if (GetResourceValue(tried, value) == 0 && !value.IsEmpty()) {
        InsertEntry(list, n, value, EmptyName());
        return;
      }
    }
  };
  for (int n = 1; n <= _size; ++n) {
    text("Title", n, _titles);
    icon("Icon.Normal", n, _normalIcons);
    icon("Icon.Focused", n, _focusedIcons);
    icon("Icon.Pressed", n, _pressedIcons);
    text("ShortHelp", n, _shortHelps);
    text("Help", n, _helps);
    text("LongHelp", n, _longHelps);
  }
}

const ZEMUnicodeString& ZEMRadioHeader::GetTitle(int n) {
  ReadItemResources();
  return Entry(_titles, n, EmptyText());
}

const ZEMUnicodeString& ZEMRadioHeader::GetHelp(int n) {
  ReadItemResources();
  return Entry(_helps, n, EmptyText());
}

const ZEMUnicodeString& ZEMRadioHeader::GetShortHelp(int n) {
  ReadItemResources();
  return Entry(_shortHelps, n, EmptyText());
}

const ZEMUnicodeString& ZEMRadioHeader::GetLongHelp(int n) {
  ReadItemResources();
  return Entry(_longHelps, n, EmptyText());
}

// The state is tested bit by bit: 2 is pressed and 4 focused, with pressed first, so 6 gives the
// pressed list. With neither bit set the normal list is used.
ZEMListValZEMString& ZEMRadioHeader::IconList(int state) {
  if (state & 2) return _pressedIcons;
  if (state & 4) return _focusedIcons;
  return _normalIcons;
}

const ZEMString& ZEMRadioHeader::GetIconName(int n, int state) {
  ReadItemResources();
  return Entry(IconList(state), n, EmptyName());
}

void ZEMRadioHeader::SetTitle(const ZEMUnicodeString& text, int n) { InsertEntry(_titles, n, text, EmptyText()); }
void ZEMRadioHeader::SetHelp(const ZEMUnicodeString& text, int n) { InsertEntry(_helps, n, text, EmptyText()); }
void ZEMRadioHeader::SetShortHelp(const ZEMUnicodeString& text, int n) {
  InsertEntry(_shortHelps, n, text, EmptyText());
}
void ZEMRadioHeader::SetLongHelp(const ZEMUnicodeString& text, int n) {
  InsertEntry(_longHelps, n, text, EmptyText());
}

void ZEMRadioHeader::SetIconName(const ZEMString& name, int n, int state) {
  // A null name is stored as the shared empty name.
  InsertEntry(IconList(state), n, name.IsNull() ? EmptyName() : name, EmptyName());
  // Subscribers are told if a callback manager already exists; none is created for this.
  if (ZEMCallbackManager* manager = GetExistingCallbackManager())
    manager->DispatchCallbacks(SET_RADIO_ICON(), nullptr, static_cast<ZEMEventSubscriber*>(this));
}

// Copies the texts and icons of another header into item n. If that header cannot be found the
// item stays as it is, with its place still counted in the size.
void ZEMRadioHeader::FillItemFrom(const ZEMString& identifier, int n, int withPressed) {
  ZEMCommandHeader* header = GetHeaderFromList(identifier, 1);
  if (!header) return;
  // Held because the header is used across many calls, among them icon callbacks.
  ZEMKeepAlive hold(header);
  SetTitle(header->GetTitle(), n);
  SetHelp(header->GetHelp(), n);
  // An item's long help is taken from the header's dialog long help.
  SetLongHelp(header->GetDialogLongHelp(), n);
  SetShortHelp(header->GetShortHelp(), n);
  SetIconName(header->GetIconName(0), n, 0);
  SetIconName(header->GetIconName(4), n, 4);
  if (withPressed) SetIconName(header->GetIconName(2), n, 2);
}

// Removes an item and closes the gap. With 4 items and item 3 selected, removing 2 leaves 3 items
// with 2 selected, which is the same item as before. Removing the selected item 3 keeps the number
// 3, now its successor; removing a selected last item moves the selection to the new last one.
void ZEMRadioHeader::RemoveItemAt(int n) {
  if (n < 1 || n > _size) return;
  // What the catalogues give must be in place before positions move.
  ReadItemResources();
  for (ZEMListValZEMUnicodeString* list : {&_titles, &_helps, &_shortHelps, &_longHelps}) list->RemovePosition(n);
  for (ZEMListValZEMString* list : {&_normalIcons, &_focusedIcons, &_pressedIcons}) list->RemovePosition(n);
  --_size;
  if (_selected > n) --_selected;
  if (_selected > _size) _selected = _size;
  // Representations are told after the lists and counters are final, so what they read back is
  // already consistent.
  for (ZEMCmdRep* rep : GetReps()) {
    ZEMKeepAlive hold(rep);
    if (auto* menu = dynamic_cast<ZEMCmdRadioRepMenu*>(rep)) menu->RemoveRadio(n);
    else if (auto* box = dynamic_cast<ZEMCmdRadioRepTBar*>(rep)) box->RemoveRadio(n);
  }
  SelectInReps();
}

// ---------------------------------------------------------------- selection

int ZEMRadioHeader::GetSelected() { return _selected; }

void ZEMRadioHeader::SetSelected(int item, int start) {
  // The started command may release this header, which is still needed for the refresh below.
  ZEMKeepAlive hold(this);
  // The number is stored unchecked; StartSelectedItemHeader tests the range before using it.
  _selected = item;
  if (start == 1) StartCommand();
  // Comes after the start, so a selection changed by the command is what gets shown.
  SelectInReps();
}

void ZEMRadioHeader::SetSelect(int item, int start) { SetSelected(item, start); }

// SetSelect takes no number here, so _selected must be up to date before this is called.
void ZEMRadioHeader::SelectInReps() {
  for (ZEMCmdRep* rep : GetReps()) {
    ZEMKeepAlive hold(rep);
    if (auto* menu = dynamic_cast<ZEMCmdRadioRepMenu*>(rep)) menu->SetSelect();
    else if (auto* box = dynamic_cast<ZEMCmdRadioRepTBar*>(rep)) box->SetSelect();
  }
}

void ZEMRadioHeader::SetSensitivity(int item, unsigned long state) {
  // State 8 makes the item available and 16 unavailable; other values are ignored. Menu
  // representations are not touched.
  if (state != 8 && state != 16) return;
  for (ZEMCmdRep* rep : GetReps())
    if (auto* box = dynamic_cast<ZEMCmdRadioRepTBar*>(rep)) {
      if (state == 8) box->SetAvailable(item);
      else box->SetUnavailable(item);
    }
}

// Reaches toolbar representations alone.
void ZEMRadioHeader::SetState(unsigned long state, int notify) {
  for (ZEMCmdRep* rep : GetReps())
    if (auto* box = dynamic_cast<ZEMCmdRadioRepTBar*>(rep)) box->SetState(state, notify);
}

std::vector<ZEMCmdRep*> ZEMRadioHeader::GetReps() const {
  // Weak references: a rep detached by a container or destroyed elsewhere
  // is no longer told anything.
  std::vector<ZEMCmdRep*> reps;
  for (const ZEMWeakRef<ZEMCmdRep>& entry : _reps)
    if (ZEMCmdRep* rep = entry.Get()) reps.push_back(rep);
  // A separate list, so callers can loop over it even if _reps changes meanwhile. The pointers
  // carry no reference.
  return reps;
}

// Starts nothing at this level; derived classes override it to start the header behind the
// selected item.
ZEMCommand* ZEMRadioHeader::StartCommand() { return nullptr; }

ZEMString ZEMRadioHeader::GetResourceFile(int level) {
  // Each class answers for level 0 and passes level - 1 to its base, so level 1 here is level 0 of
  // ZEMCommandHeader.
  if (level <= 0) return ZEMString("ZEMRadioHeader");
  return ZEMCommandHeader::GetResourceFile(level - 1);
}

// ---------------------------------------------------------------- representations

ZEMCmdRep* ZEMRadioHeader::CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  if (!starter) return nullptr;
  // Dead entries are dropped before one is added, so repeated creation does not let the list grow
  // without end.
  std::erase_if(_reps, [](const ZEMWeakRef<ZEMCmdRep>& entry) { return !entry.Get(); });
  auto* rep = new ZEMCmdRadioRepMenu(starter, parent, this);
  _reps.emplace_back(rep);
  return rep;
}

ZEMCmdRep* ZEMRadioHeader::CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  if (!starter) return nullptr;
  std::erase_if(_reps, [](const ZEMWeakRef<ZEMCmdRep>& entry) { return !entry.Get(); });
  auto* rep = new ZEMCmdRadioRepTBar(starter, parent, this);
  _reps.emplace_back(rep);
  return rep;
}

void ZEMRadioHeader::DestroyMenuRep(ZEMCmdStarter* starter) {
  ZEMCmdRep* rep = starter ? starter->GetRep() : nullptr;
  if (!rep) return;
  // Forgotten before it is deleted, so no later update can reach it; dead entries go at the same
  // time.
  std::erase_if(_reps, [rep](const ZEMWeakRef<ZEMCmdRep>& entry) { return !entry.Get() || entry.Get() == rep; });
  ZEMCommandDeletion(rep);
  // Cleared so the starter no longer points to the deleted representation and a second call does
  // nothing.
  starter->SetRep(nullptr);
}

void ZEMRadioHeader::DestroyToolbarRep(ZEMCmdStarter* starter) {
  ZEMCmdRep* rep = starter ? starter->GetRep() : nullptr;
  if (!rep) return;
  std::erase_if(_reps, [rep](const ZEMWeakRef<ZEMCmdRep>& entry) { return !entry.Get() || entry.Get() == rep; });
  // Toolbar representations ask for delayed destruction, while menu ones go through
  // ZEMCommandDeletion.
  rep->RequestDelayedDestruction();
  starter->SetRep(nullptr);
}

// Updates the representations, then the base state. The 0 passed here lies outside the item
// numbers, which start at 1.
void ZEMRadioHeader::BecomeAvailable() {
  for (ZEMCmdRep* rep : GetReps()) {
    if (auto* menu = dynamic_cast<ZEMCmdRadioRepMenu*>(rep)) menu->SetAvailable(0);
    else if (auto* box = dynamic_cast<ZEMCmdRadioRepTBar*>(rep)) box->SetAvailable(0);
  }
  ZEMCommandHeader::BecomeAvailable();
}

void ZEMRadioHeader::BecomeUnavailable() {
  for (ZEMCmdRep* rep : GetReps()) {
    if (auto* menu = dynamic_cast<ZEMCmdRadioRepMenu*>(rep)) menu->SetUnavailable(0);
    else if (auto* box = dynamic_cast<ZEMCmdRadioRepTBar*>(rep)) box->SetUnavailable(0);
  }
  ZEMCommandHeader::BecomeUnavailable();
}

// Starts the items afresh with one entry. The command list is cleared along with the size, because
// position n in it must stand for item n.
void ZEMRadioHeader::BeginHeaderItem(ZEMListValZEMString& commands, const ZEMString& identifier, int withPressed) {
  commands.RemoveAll();
  commands.Append(identifier);
  SetSize(1);
  FillItemFrom(identifier, 1, withPressed);
}

void ZEMRadioHeader::AddHeaderItem(ZEMListValZEMString& commands, const ZEMString& identifier, int withPressed) {
  commands.Append(identifier);
  // The size grows first, so the new item is the last one: with 2 items, the third is filled from
  // the third identifier.
  SetSize(GetSize() + 1);
  FillItemFrom(identifier, GetSize(), withPressed);
}

void ZEMRadioHeader::StartSelectedItemHeader(const ZEMListValZEMString& commands) {
  const int selected = GetSelected();
  // With no selection, or one beyond the list, nothing is started.
  if (selected < 1 || selected > commands.Size()) return;
  if (ZEMCommandHeader* header = GetHeaderFromList(commands[selected], 1)) {
    // Keeps the header alive in case its own command releases it.
    ZEMKeepAlive hold(header);
    header->StartCommand();
  }
}
