#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMIndexedList.h"
#include "ZEMList.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

class ZEMCommandHeader;

// What a command looks like to the user, held once per identifier and shared
// by every header of the identifier and of its aliases: texts, icons,
// accelerator, alias. Changes are announced to the headers, which relay them
// to their own subscribers, in the order they were made, then to the data's
// own subscribers. The data is made by the first header of its identifier,
// enters the process table, and is released with the table.
class ExportedByZEMApplicationFrame l_ZEMCommandHeader : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  // Enters the process table (l_ZEMCommandHeaderTable, which must exist).
  explicit l_ZEMCommandHeader(const ZEMString& identifier);
  ~l_ZEMCommandHeader() override;

  // Event names, sent in notification form with the data as sender.
  static const char* Generic();
  static const char* SetTitleEvent();
  static const char* SetIconEvent();
  static const char* SetAcceleratorEvent();
  static const char* SetUserAliasEvent();

  const ZEMString& GetID() const { return _identifier; }
  unsigned int GetHash() const { return _hash; }
  const ZEMString& GetAlias() const { return _alias; }
  void SetAlias(const ZEMString& alias) { _alias = alias; }

  // The headers using this data; the first one names the resource files.
  void AttachHeader(ZEMCommandHeader* header);
  void DetachHeader(ZEMCommandHeader* header);
  const ZEMListPtrT<ZEMCommandHeader>& GetHeaders() const { return _headers.List(); }
  ZEMCommandHeader* GetFirstHeader() const { return _headers.First(); }
  // The headers that relay the announcements: each made header joins once
  // (its Init) and leaves when destroyed. One list for all the clones of
  // every editor, instead of a callback each.
  void AddRelay(ZEMCommandHeader* header);
  void RemoveRelays(ZEMCommandHeader* header);

  // Catalogue values along the first header's resource files: 0 found (the
  // value in result), 1 not found (result untouched).
  int GetNLSValue(const char* key, ZEMUnicodeString& result) const;
  int GetRscValue(const char* key, ZEMString& result) const;

  // The user's settings of the identifier: user alias ("FrameUserAliases"),
  // accelerator, title and icon ("Accelerators", "Titles", "Icons", nested
  // in "FrameGeneral"). A removed accelerator ("ZEMAfrNull" in the
  // settings) reads as empty.
  void ReadSettings();
  // Settings, then the catalogues (not for a plain header's data), once
  // until the data's first header changes; what the user or a program set
  // stays.
  void ReadResources();

  // The setters below change nothing and announce nothing when the value is
  // the current one (the accelerator excepted). While the customise dialog
  // is open, titles, user aliases and normal icons are the user's and are
  // written to the settings; otherwise they become the defaults as well.
  const ZEMUnicodeString& GetTitle() const { return _title; }
  const ZEMUnicodeString& GetDefaultTitle() const { return _defaultTitle; }
  void SetTitle(const ZEMUnicodeString& title);
  const ZEMUnicodeString& GetShortHelp() const { return _shortHelp; }
  void SetShortHelp(const ZEMUnicodeString& help);
  const ZEMUnicodeString& GetHelp() const { return _help; }
  void SetHelp(const ZEMUnicodeString& help) { _help = help; }
  const ZEMUnicodeString& GetUserAlias() const { return _userAlias; }
  const ZEMUnicodeString& GetDefaultUserAlias() const { return _defaultUserAlias; }
  void SetUserAlias(const ZEMUnicodeString& alias);
  const ZEMUnicodeString& GetAccelerator() const { return _accelerator; }
  const ZEMUnicodeString& GetDefaultAccelerator() const { return _defaultAccelerator; }
  // "ZEMAfrNull" stands for empty. Announced at every call.
  void SetAccelerator(const ZEMUnicodeString& accelerator);
  // A hidden header has no accelerator, in memory only: what the settings
  // or the catalogues give is kept for when it is shown again. Announced.
  void SetAcceleratorHidden(bool hidden);
  // The accelerator the user's settings hold for the identifier, also while
  // hidden (a removed one as empty).
  ZEMUnicodeString GetStoredAccelerator();
  const ZEMString& GetOptionPage() const { return _optionPage; }
  const ZEMUnicodeString& GetHelpIdentifier() const { return _helpIdentifier; }
  void SetHelpIdentifier(const ZEMUnicodeString& helpId) { _helpIdentifier = helpId; }
  const ZEMUnicodeString& GetLongHelp() const { return _longHelp; }
  void SetLongHelp(const ZEMUnicodeString& help) { _longHelp = help; }
  const ZEMUnicodeString& GetCategory() const { return _category; }
  void SetCategory(const ZEMUnicodeString& category) { _category = category; }

  // The settings text of a removed accelerator.
  static constexpr const char* NullAccelerator = "ZEMAfrNull";
  // Forgets the settings read for the process (the table does it when it
  // is released).
  static void ForgetSettings();

  // Icon kinds: 0 normal, 2 pressed, 4 (or any kind with bit 4) focused,
  // 1 and 3 the alternate normal and pressed names.
  const ZEMString& GetIconName(int kind) const;
  const ZEMString& GetDefaultIconName(int kind) const;
  void SetIconName(const ZEMString& name, int kind);

  // Bits of what the user or a program set: 1 title, 2 normal icon, 4
  // alternate normal, 8 pressed, 16 alternate pressed, 32 focused, 64 user
  // alias.
  int GetCustomized() const { return _customized; }
  int GetResourcesRead() const { return _resourcesRead; }
  void SetResourcesRead(int value) { _resourcesRead = value; }

private:
  enum IconField { Normal, DefaultNormal, AltNormal, DefaultAltNormal, Pressed, DefaultPressed,
                   AltPressed, DefaultAltPressed, Focused, DefaultFocused, IconFieldCount };
  static int CurrentIconField(int kind);
  void Send(const char* eventName);

  // A relaying header and when it joined: an announcement reaches the
  // relays that were there when it began and are still there (a header
  // destroyed meanwhile, or one made since, is passed over). Serials grow
  // along the list.
  struct Relay {
    ZEMCommandHeader* header;
    unsigned serial;
  };
  bool StillRelays(const Relay& relay) const;
  std::vector<Relay> _relays;
  unsigned _relaySerial = 0;
  // The announcements under way, innermost first: the destructor tells
  // them that the data is gone.
  struct Sending {
    bool alive;
    Sending* outer;
  };
  Sending* _sending = nullptr;

  // One header per editor and workshop list: found without a walk.
  ZEMIndexedListPtrT<ZEMCommandHeader> _headers;
  ZEMString _identifier;
  ZEMString _alias;
  ZEMString _optionPage;
  ZEMUnicodeString _title;
  ZEMUnicodeString _defaultTitle;
  ZEMUnicodeString _userAlias;
  ZEMUnicodeString _defaultUserAlias;
  ZEMUnicodeString _help;
  ZEMUnicodeString _shortHelp;
  ZEMUnicodeString _text1;
  ZEMUnicodeString _text2;
  ZEMUnicodeString _helpIdentifier;
  ZEMUnicodeString _longHelp;
  ZEMUnicodeString _category;
  ZEMString _icons[IconFieldCount];
  ZEMUnicodeString _accelerator;
  ZEMUnicodeString _defaultAccelerator;
  int _resourcesRead = 0;
  int _customized = 0;
  // The accelerator is the user's (possibly removed): no catalogue value
  // replaces it.
  bool _acceleratorFromSettings = false;
  bool _acceleratorHidden = false;
  unsigned int _hash;
};
