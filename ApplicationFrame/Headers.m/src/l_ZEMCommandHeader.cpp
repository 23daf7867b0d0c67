/*
 * Holds the texts, icons and accelerator of one command identifier, with their defaults, for the
 * headers attached to it. ReadResources applies the user's settings first and then fills the gaps
 * from the resource files of the first header's family. _customized marks fields that were set, so
 * that resources do not replace them. Setters announce changes through Send, to relays first and
 * then to callbacks, and store the user's changes in the settings. Attached headers hold a
 * reference on the table that owns this data, so detaching the last one may destroy it.
 */
#include "l_ZEMCommandHeader.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ZEMAfrCustomizeMarks.h"
#include "ZEMAfrEvents.h"
#include "ZEMCommandHeader.h"
#include "ZEMHashFrmString.h"
#include "ZEMMsgCatalog.h"
#include "ZEMRscCatalog.h"
#include "ZEMSettingRepository.h"
#include "l_ZEMCommandHeaderTable.h"

ZEMImplementClass(l_ZEMCommandHeader, Component, ZEMEventSubscriber, "ApplicationFrame");

ZEMAfrImplementEvent(l_ZEMCommandHeader, "l_ZEMCommandHeader", Generic, nullptr)
ZEMAfrImplementEvent(l_ZEMCommandHeader, "l_ZEMCommandHeader", SetTitleEvent, l_ZEMCommandHeader::Generic())
ZEMAfrImplementEvent(l_ZEMCommandHeader, "l_ZEMCommandHeader", SetIconEvent, l_ZEMCommandHeader::Generic())
ZEMAfrImplementEvent(l_ZEMCommandHeader, "l_ZEMCommandHeader", SetAcceleratorEvent, l_ZEMCommandHeader::Generic())
ZEMAfrImplementEvent(l_ZEMCommandHeader, "l_ZEMCommandHeader", SetUserAliasEvent, l_ZEMCommandHeader::Generic())

namespace {
bool Customizing() { return ZEMCustomizeMode == 1; }

// The user's settings, opened at the first need and kept until the table of
// per-identifier data is released: "FrameGeneral" holds the nested
// repositories as values of its keys.
struct UserSettings {
  ZEMSettingRepository titles;
  ZEMSettingRepository accelerators;
  ZEMSettingRepository icons;
};

// Emptying this pointer is what makes the next call of Settings read everything again.
std::unique_ptr<UserSettings>& OpenedSettings() {
  static std::unique_ptr<UserSettings> settings;
  return settings;
}

ZEMSettingRepository* FrameGeneral() { return ZEMSettingRepository::GetRepository("FrameGeneral"); }
ZEMSettingRepository* FrameUserAliases() { return ZEMSettingRepository::GetRepository("FrameUserAliases"); }

UserSettings& Settings() {
  std::unique_ptr<UserSettings>& settings = OpenedSettings();
  if (!settings) {
    // Kept even when "FrameGeneral" is missing: the three repositories are then empty and are not
    // retried before ForgetSettings. References answered by this function end there too.
    settings = std::make_unique<UserSettings>();
    if (ZEMSettingRepository* general = FrameGeneral()) {
      const std::pair<const char*, ZEMSettingRepository*> nested[] = {
          {"Accelerators", &settings->accelerators}, {"Titles", &settings->titles}, {"Icons", &settings->icons}};
      for (const auto& [key, repository] : nested)
        if (general->IsPresent(key, "ZEMSettingRepository")) general->ReadSetting(key, *repository);
    }
  }
  return *settings;
}

// Puts a nested repository back as the value of its key in "FrameGeneral";
// with save, "FrameGeneral" is saved too.
void StoreNested(const char* key, const ZEMSettingRepository& nested, bool save) {
  ZEMSettingRepository* general = FrameGeneral();
  if (!general) return;
  // "FrameGeneral" holds the nested repository as a value, so a change made in the nested one must
  // be written back here to reach it.
  general->WriteSetting(key, nested);
  if (save) general->SaveRepository();
}

// In memory a removed accelerator is empty: "ZEMAfrNull" is only how the
// settings store it.
ZEMUnicodeString AcceleratorText(const ZEMString& stored) {
  if (stored == l_ZEMCommandHeader::NullAccelerator) return ZEMUnicodeString();
  return ZEMUStr(stored.view());
}

// "I_Cut" with the prefix "IF_" gives "IF_Cut"; a name without "I_" comes back unchanged.
ZEMString DerivedIcon(const ZEMString& name, const char* prefix) {
  ZEMString derived(name);
  derived.ReplaceSubString("I_", prefix);
  return derived;
}
}  // namespace

void l_ZEMCommandHeader::ForgetSettings() { OpenedSettings().reset(); }

// The identifier stands in for the title and help texts until better ones are read. Initialisers
// copy from _identifier and _title, so those two must be declared before the fields built from
// them.
l_ZEMCommandHeader::l_ZEMCommandHeader(const ZEMString& identifier)
    : _identifier(identifier.IsNull() ? ZEMString("") : identifier),
      _alias(_identifier),
      _optionPage(""),
      _title(ZEMUStr(_identifier.view())),
      _defaultTitle(_title),
      _help(_title),
      _shortHelp(_title),
      _text1(_title),
      _hash(ZEMHashFrmString(_identifier.ConvertToChar())) {
  for (ZEMString& icon : _icons) icon = ZEMString("");
  if (l_ZEMCommandHeaderTable* table = l_ZEMCommandHeaderTable::GetTable()) table->InsertData(this);
}

l_ZEMCommandHeader::~l_ZEMCommandHeader() {
  // Sends can nest, each with a marker on the stack linked to the outer one. Marking them all
  // tells every Send still running that this data has gone.
  for (Sending* sending = _sending; sending; sending = sending->outer) sending->alive = false;
}

void l_ZEMCommandHeader::AddRelay(ZEMCommandHeader* header) {
  // Serials grow with each addition, which keeps _relays sorted for the binary search in
  // StillRelays.
  if (header) _relays.push_back({header, ++_relaySerial});
}

void l_ZEMCommandHeader::RemoveRelays(ZEMCommandHeader* header) {
  // Takes out every entry of the header; the order of the others is kept.
  std::erase_if(_relays, [header](const Relay& relay) { return relay.header == header; });
}

bool l_ZEMCommandHeader::StillRelays(const Relay& relay) const {
  // Compares the pointer without following it, as the header may be gone. With serials 1, 2 and 4
  // left, a search for 3 lands on 4 and answers false. A header removed and added again has a new
  // serial, so its old entry no longer counts.
  const auto at = std::lower_bound(_relays.begin(), _relays.end(), relay.serial,
                                   [](const Relay& held, unsigned serial) { return held.serial < serial; });
  return at != _relays.end() && at->serial == relay.serial && at->header == relay.header;
}

void l_ZEMCommandHeader::AttachHeader(ZEMCommandHeader* header) {
  // A header is attached at most once, so a single detach is enough to remove it.
  if (!header || _headers.Contains(header)) return;
  ZEMCommandHeader* first = GetFirstHeader();
  if (first && std::string_view(first->IsA()) == "ZEMCommandHeader") {
    // A plain header gives way, so that the texts are read again through
    // the resource files of the newcomer.
    _headers.InsertFirst(header);
    _resourcesRead = 0;
  } else {
    _headers.Append(header);
  }
  // The table is referenced once per data that has headers, not once per header: the first one
  // adds the reference and the last one to leave gives it back.
  if (_headers.Size() == 1)
    if (l_ZEMCommandHeaderTable* table = l_ZEMCommandHeaderTable::GetTable()) table->AddReference();
}

void l_ZEMCommandHeader::DetachHeader(ZEMCommandHeader* header) {
  if (!_headers.Remove(header) || !_headers.IsEmpty()) return;
  // May release the whole table, this data included: touch nothing after.
  if (l_ZEMCommandHeaderTable* table = l_ZEMCommandHeaderTable::GetTable()) table->RemoveReference();
}

namespace {
// Walks the resource-file chain of the header family, stopping at the base
// file "ZEMCommandHeader", at a file that repeats the previous one or at the
// end; tryFile answers whether it found the value in that file.
template <class TryFile>
int WalkResourceFiles(ZEMCommandHeader* first, TryFile&& tryFile) {
  // Answers 0 when found and 1 when not, as the two readers below do. For files A, B and
  // "ZEMCommandHeader", tryFile sees A and then B.
  if (!first) return 1;
  ZEMString previous;
  for (int n = 0;; ++n) {
    const ZEMString file = first->GetResourceFile(n);
    if (file == "ZEMCommandHeader" || (!previous.IsNull() && file == previous) || file.IsEmpty()) return 1;
    previous = file;
    if (tryFile(file)) return 0;
  }
}
}  // namespace

int l_ZEMCommandHeader::GetNLSValue(const char* key, ZEMUnicodeString& result) const {
  if (!key) return 1;
  return WalkResourceFiles(GetFirstHeader(), [&](const ZEMString& file) {
    const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get(file.ConvertToChar());
    if (!catalog) return false;
    ZEMUnicodeString message;
    // For a file F, the identifier Cut and the key Title, "F.Cut.Title" is tried before "F.Title".
    // Both come before the next file, so a general text in a derived header's file wins over a
    // specific one further up the chain.
    const std::string specific = file.str() + "." + _identifier.str() + "." + key;
    // An empty message counts as missing and the search goes on.
    if (catalog->GetMessage(specific.c_str(), message) != 0 || message.IsEmpty()) {
      const std::string general = file.str() + "." + key;
      if (catalog->GetMessage(general.c_str(), message) != 0 || message.IsEmpty()) return false;
    }
    // Written only on success, so a caller's value survives a failed search.
    result = ZEMMsgCatalog::SubstituteParameters(message, {});
    return true;
  });
}

int l_ZEMCommandHeader::GetRscValue(const char* key, ZEMString& result) const {
  if (!key) return 1;
  return WalkResourceFiles(GetFirstHeader(), [&](const ZEMString& file) {
    const ZEMRscCatalog* catalog = ZEMRscCatalog::Get(file.ConvertToChar());
    if (!catalog) return false;
    const std::string specific = file.str() + "." + _identifier.str() + "." + key;
    const std::string general = file.str() + "." + key;
    // Same order of keys as for messages, but a resource found empty is accepted and ends the
    // walk.
    return catalog->GetResource(specific.c_str(), result) == 0 || catalog->GetResource(general.c_str(), result) == 0;
  });
}

void l_ZEMCommandHeader::Send(const char* eventName) {
  // Looked up anew at each use, because a relay may add or remove listeners while it runs.
  const auto listened = [this] {
    ZEMCallbackManager* manager = GetExistingCallbackManager();
    return manager && manager->HasCallbacks() ? manager : nullptr;
  };
  // With nobody to tell, no notification is made.
  if (_relays.empty() && !listened()) return;
  ZEMNotification* notification = ZEMAfrEventNotification(ZEMMetaClass::Find(eventName));
  if (!_relays.empty()) {
    // The relays may destroy headers, make new ones, or release the whole
    // table with this data.
    Sending sending{true, _sending};
    _sending = &sending;
    // A copy, as relays may change the list. One added during the sending is not called this time,
    // and one removed is caught by StillRelays.
    const std::vector<Relay> relays = _relays;
    for (const Relay& relay : relays) {
      // Tested before any member is touched, since the previous relay may have destroyed this
      // object.
      if (!sending.alive) return;
      if (StillRelays(relay))
        relay.header->lGenericCB("", static_cast<ZEMEventSubscriber*>(this), notification, nullptr, 0);
    }
    if (!sending.alive) return;
    // Unlinks the marker before it leaves the stack; otherwise the destructor would later follow a
    // dangling pointer.
    _sending = sending.outer;
  }
  if (ZEMCallbackManager* manager = listened())
    manager->DispatchCallbacks(nullptr, notification, static_cast<ZEMEventSubscriber*>(this));
}

void l_ZEMCommandHeader::ReadSettings() {
  UserSettings& settings = Settings();
  const char* key = _identifier.ConvertToChar();
  // The settings are keyed by identifier, so without one there is nothing to look up.
  if (_identifier.IsEmpty()) return;

  ZEMSettingRepository* aliases = FrameUserAliases();
  ZEMUnicodeString alias;
  if (aliases && aliases->IsPresent(key, "ZEMUnicodeString") && SUCCEEDED(aliases->ReadSetting(key, alias))) {
    _userAlias = alias;
    // Bits of _customized used here: 1 title, 2 normal icon, 8 pressed icon, 32 focused icon, 64
    // user alias.
    _customized |= 64;
  }

  ZEMString accelerator;
  if (settings.accelerators.IsPresent(key, "ZEMString") &&
      SUCCEEDED(settings.accelerators.ReadSetting(key, accelerator))) {
    // While hidden, the accelerator in use stays untouched, though its default is still read
    // below.
    if (!_acceleratorHidden) _accelerator = AcceleratorText(accelerator);
    // Needed because a removed accelerator reads as empty: without this flag ReadResources would
    // bring back the one from the resource file.
    _acceleratorFromSettings = true;
    ZEMString resource;
    if (GetRscValue("Accelerator", resource) == 0) _defaultAccelerator = AcceleratorText(resource);
  }

  // A command never gets an empty title: an empty stored one is passed over.
  ZEMUnicodeString title;
  if (settings.titles.IsPresent(key, "ZEMUnicodeString") && SUCCEEDED(settings.titles.ReadSetting(key, title)) &&
      !title.IsEmpty()) {
    _title = title;
    ZEMUnicodeString message;
    if (GetNLSValue("Title", message) == 0) _defaultTitle = message;
    // Without a short help in the message files, the user's title serves as one.
    if (GetNLSValue("ShortHelp", message) != 0) _shortHelp = title;
    _customized |= 1;
  }

  ZEMString icon;
  if (settings.icons.IsPresent(key, "ZEMString") && SUCCEEDED(settings.icons.ReadSetting(key, icon))) {
    ZEMString resource;
    // Only the normal icon's name is stored; the others follow from it, so "I_Cut" gives "IF_Cut"
    // focused and "IP_Cut" pressed. The defaults still come from the resource files.
    _icons[Normal] = icon;
    if (GetRscValue("Icon.Normal", resource) == 0) _icons[DefaultNormal] = resource;
    _icons[Focused] = DerivedIcon(icon, "IF_");
    if (GetRscValue("Icon.Focused", resource) == 0) _icons[DefaultFocused] = resource;
    _icons[Pressed] = DerivedIcon(icon, "IP_");
    if (GetRscValue("Icon.Pressed", resource) == 0) _icons[DefaultPressed] = resource;
    _customized |= 2 | 32 | 8;
  }
}

void l_ZEMCommandHeader::ReadResources() {
  if (_resourcesRead) return;
  // Set before the reading, so that a nested call returns at once. AttachHeader clears it to have
  // the texts read again.
  _resourcesRead = 1;
  // The settings go first, as the bits they set decide what the resources may still fill in.
  ReadSettings();
  ZEMCommandHeader* first = GetFirstHeader();
  // A plain header's chain has no file.
  if (!first || std::string(first->IsA()) == "ZEMCommandHeader") return;

  ZEMUnicodeString text;
  ZEMString resource;
  // SetTitle sets this bit too, so a title given before the first reading is kept.
  if (!(_customized & 1)) {
    if (GetNLSValue("Title", text) == 0) _title = text;
    _defaultTitle = _title;
  }
  if (!(_customized & 64)) {
    if (GetNLSValue("UserAlias", text) == 0) _userAlias = text;
    _defaultUserAlias = _userAlias;
  }
  if (GetNLSValue("Help", text) == 0) _help = text;
  if (GetNLSValue("ShortHelp", text) == 0) _shortHelp = text;
  if (GetRscValue("LongHelpId", resource) == 0) _helpIdentifier = ZEMUStr(resource.view());
  if (GetRscValue("OptionPage", resource) == 0) _optionPage = resource;
  if (GetNLSValue("Category", text) == 0) _category = text;
  if (GetNLSValue("LongHelp", text) == 0) _longHelp = text;

  const struct {
    IconField current;
    int bit;
    const char* key;
  } icons[] = {{Normal, 2, "Icon.Normal"}, {Pressed, 8, "Icon.Pressed"}, {Focused, 32, "Icon.Focused"}};
  for (const auto& icon : icons)
    if (_icons[icon.current].IsEmpty() && !(_customized & icon.bit) && GetRscValue(icon.key, resource) == 0) {
      _icons[icon.current] = resource;
      // The default of an icon is the field right after its current one; the enumeration must keep
      // these pairs together.
      _icons[icon.current + 1] = resource;
    }

  // An accelerator already set or found in the settings wins over the resource. A hidden one gets
  // its default only.
  if (_accelerator.IsEmpty() && !_acceleratorFromSettings) {
    ZEMUnicodeString accelerator;
    if (GetRscValue("Accelerator", resource) == 0) accelerator = AcceleratorText(resource);
    if (!_acceleratorHidden) _accelerator = accelerator;
    _defaultAccelerator = accelerator;
  }
}

void l_ZEMCommandHeader::SetTitle(const ZEMUnicodeString& title) {
  UserSettings& settings = Settings();
  if (title == _title) return;
  ZEMUnicodeString unused;
  // The short help follows the title unless the message files supply one.
  if (GetNLSValue("ShortHelp", unused) != 0) _shortHelp = title;
  // Help equal to the old title was not given separately, so it follows as well. This must be
  // tested before _title is replaced.
  if (_help == _title) _help = title;
  _title = title;
  _customized |= 1;
  // Outside the customise mode the new title also becomes the default; in it, the default stays as
  // the value before the user's change.
  if (!Customizing()) _defaultTitle = title;
  Send(SetTitleEvent());
  if (Customizing() && !_identifier.IsEmpty()) {
    settings.titles.WriteSetting(_identifier.ConvertToChar(), title);
    StoreNested("Titles", settings.titles, true);
  }
}

void l_ZEMCommandHeader::SetShortHelp(const ZEMUnicodeString& help) {
  if (help == _shortHelp) return;
  _shortHelp = help;
  // Announced as a title change. No bit is set and nothing is stored, so a later reading of the
  // resources may replace this text.
  Send(SetTitleEvent());
}

void l_ZEMCommandHeader::SetUserAlias(const ZEMUnicodeString& alias) {
  ZEMSettingRepository* aliases = FrameUserAliases();
  if (alias == _userAlias) return;
  _userAlias = alias;
  _customized |= 64;
  if (!Customizing()) _defaultUserAlias = alias;
  Send(SetUserAliasEvent());
  if (Customizing() && aliases && !_identifier.IsEmpty()) {
    // Aliases have a repository of their own, so they are saved directly and not through
    // "FrameGeneral".
    aliases->WriteSetting(_identifier.ConvertToChar(), alias);
    aliases->SaveRepository();
  }
}

void l_ZEMCommandHeader::SetAccelerator(const ZEMUnicodeString& accelerator) {
  // No equality test: every call is announced.
  const ZEMUnicodeString value =
      accelerator == ZEMUStr(NullAccelerator) ? ZEMUnicodeString() : accelerator;
  _accelerator = value;
  if (!Customizing()) _defaultAccelerator = value;
  if (!_identifier.IsEmpty()) {
    // Stored in and out of the customise dialog; the frame saves
    // "FrameGeneral" with its preferences, and so does the next user change
    // of a title or an icon.
    UserSettings& settings = Settings();
    // A user's removal is stored as the null text, while an empty accelerator set outside the
    // customise mode is stored empty. AcceleratorText turns both back into an empty one.
    const ZEMString stored = Customizing() && value.IsEmpty() ? ZEMString(NullAccelerator) : value.ConvertToChar();
    settings.accelerators.WriteSetting(_identifier.ConvertToChar(), stored);
    StoreNested("Accelerators", settings.accelerators, false);
  }
  Send(SetAcceleratorEvent());
}

// Reads the settings and not _accelerator, so the stored value is answered even while the
// accelerator is hidden. Absent, unreadable and removed ones all give an empty text.
ZEMUnicodeString l_ZEMCommandHeader::GetStoredAccelerator() {
  if (_identifier.IsEmpty()) return ZEMUnicodeString();
  UserSettings& settings = Settings();
  const char* key = _identifier.ConvertToChar();
  ZEMString accelerator;
  if (!settings.accelerators.IsPresent(key, "ZEMString") || FAILED(settings.accelerators.ReadSetting(key, accelerator)))
    return ZEMUnicodeString();
  const ZEMUnicodeString text = AcceleratorText(accelerator);
  return text == ZEMUStr(NullAccelerator) ? ZEMUnicodeString() : text;
}

void l_ZEMCommandHeader::SetAcceleratorHidden(bool hidden) {
  _acceleratorHidden = hidden;
  // Showing again just lifts the flag: the accelerator cleared below stays empty until something
  // sets it. The default and the settings are not touched by hiding.
  if (!hidden) return;
  _accelerator = ZEMUnicodeString();
  Send(SetAcceleratorEvent());
}

int l_ZEMCommandHeader::CurrentIconField(int kind) {
  // Bit 4 wins over the others, then bit 1 picks the alternate icons and bit 2 the pressed ones: 3
  // gives AltPressed, 6 gives Focused.
  if (kind & 4) return Focused;
  if (kind & 1) return (kind & 2) ? AltPressed : AltNormal;
  if (kind & 2) return Pressed;
  return Normal;
}

const ZEMString& l_ZEMCommandHeader::GetIconName(int kind) const { return _icons[CurrentIconField(kind)]; }

const ZEMString& l_ZEMCommandHeader::GetDefaultIconName(int kind) const {
  // Bit 1 is ignored here: kind 3 gives the default pressed icon and kind 1 the default normal
  // one.
  if (kind & 4) return _icons[DefaultFocused];
  if (kind & 2) return _icons[DefaultPressed];
  return _icons[DefaultNormal];
}

void l_ZEMCommandHeader::SetIconName(const ZEMString& name, int kind) {
  const int field = CurrentIconField(kind);
  const ZEMString value = name.IsNull() ? ZEMString("") : name;
  if (value == _icons[field]) return;
  _icons[field] = value;
  // Indexed by IconField, so its order must match the enumeration. The values for Normal, Pressed
  // and Focused are the bits that ReadResources tests.
  static const int bits[IconFieldCount] = {2, 0, 4, 0, 8, 0, 16, 0, 32, 0};
  _customized |= bits[field];
  // Alternate icons are left out: their defaults do not follow a change.
  if (!Customizing() && (field == Normal || field == Pressed || field == Focused)) _icons[field + 1] = value;
  // Only the normal icon is stored, because ReadSettings derives the pressed and focused names
  // from it.
  if (Customizing() && field == Normal && !_identifier.IsEmpty()) {
    UserSettings& settings = Settings();
    settings.icons.WriteSetting(_identifier.ConvertToChar(), value);
    StoreNested("Icons", settings.icons, true);
  }
  Send(SetIconEvent());
}
