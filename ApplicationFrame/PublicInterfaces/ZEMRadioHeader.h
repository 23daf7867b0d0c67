#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"
#include "ZEMList.h"
#include "ZEMSysWeakRef.h"

// One header for a small set of exclusive items numbered from 1, of which
// one is selected: radio items in a menu, an icon box of buttons in a
// toolbar. Each item has its own texts and icons, taken from the catalogues
// ("Title.2", "Icon.Normal.2", ...) at the first query or set by code.
// Setting a text or icon of item n inserts it at position n (the entries
// from n on move one place back); a list shorter than n is padded with
// empty entries first.
class ExportedByZEMApplicationFrame ZEMRadioHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMRadioHeader(const ZEMString& identifier);
  ZEMRadioHeader(const ZEMString& identifier, int size);
  ~ZEMRadioHeader() override;

  // Dispatched on the header's callback manager, the header as data,
  // whenever an item's icon is set.
  static const char* SET_RADIO_ICON();

  ZEMCommandHeader* Clone() override;

  using ZEMCommandHeader::GetTitle;
  using ZEMCommandHeader::GetHelp;
  using ZEMCommandHeader::GetShortHelp;
  using ZEMCommandHeader::GetIconName;
  using ZEMCommandHeader::SetTitle;
  using ZEMCommandHeader::SetHelp;
  using ZEMCommandHeader::SetShortHelp;
  using ZEMCommandHeader::SetIconName;

  // Item n's texts; empty past the end of a list.
  const ZEMUnicodeString& GetTitle(int n);
  const ZEMUnicodeString& GetHelp(int n);
  const ZEMUnicodeString& GetShortHelp(int n);
  const ZEMUnicodeString& GetLongHelp(int n);
  // state bit 2 pressed, else bit 4 focused, else normal.
  const ZEMString& GetIconName(int n, int state);
  void SetTitle(const ZEMUnicodeString& text, int n);
  void SetHelp(const ZEMUnicodeString& text, int n);
  void SetShortHelp(const ZEMUnicodeString& text, int n);
  void SetLongHelp(const ZEMUnicodeString& text, int n);
  void SetIconName(const ZEMString& name, int n, int state);

  int GetSize() const { return _size; }
  void SetSize(int size) { _size = size < 0 ? 0 : size; }
  virtual int GetSelected();
  // The item becomes the selected one; start 1 starts it first (StartCommand),
  // then every representation shows it.
  virtual void SetSelected(int item, int start);
  virtual void SetSelect(int item, int start);
  // 8 makes item available, 16 unavailable, in every toolbar representation.
  void SetSensitivity(int item, unsigned long state);
  // For every toolbar representation (ZEMCmdRadioRepTBar::SetState).
  void SetState(unsigned long state, int notify);
  int ResourcesRead() const { return _resourcesRead; }

  // Starts nothing.
  ZEMCommand* StartCommand() override;
  // Level 0: "ZEMRadioHeader"; deeper: the command header's.
  ZEMString GetResourceFile(int level) override;
  ZEMCmdRep* CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyMenuRep(ZEMCmdStarter* starter) override;
  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyToolbarRep(ZEMCmdStarter* starter) override;
  // Every item of every representation first, then the header itself.
  void BecomeAvailable() override;
  void BecomeUnavailable() override;

  // Live representations made by this header.
  std::vector<ZEMCmdRep*> GetReps() const;

protected:
  // For Clone: size, selection and the source's item texts (read first).
  explicit ZEMRadioHeader(ZEMCommandHeader* source);
  // Reads the item resources once.
  void ReadItemResources();
  // Item n takes the texts and icons of the header of identifier (pressed
  // icon too when withPressed); nothing when there is no such header.
  void FillItemFrom(const ZEMString& identifier, int n, int withPressed);
  // Takes item n out of every list and every representation.
  void RemoveItemAt(int n);
  // For the radio headers whose items are other headers, named in commands:
  // the list becomes identifier alone, or grows by it, and the item is filled
  // from that header.
  void BeginHeaderItem(ZEMListValZEMString& commands, const ZEMString& identifier, int withPressed);
  void AddHeaderItem(ZEMListValZEMString& commands, const ZEMString& identifier, int withPressed);
  // Starts the header of the selected item (loading workbenches to find it).
  void StartSelectedItemHeader(const ZEMListValZEMString& commands);

private:
  ZEMListValZEMString& IconList(int state);
  void SelectInReps();

  int _resourcesRead = 0;
  int _selected = 1;
  int _size = 0;
  std::vector<ZEMWeakRef<ZEMCmdRep>> _reps;
  ZEMListValZEMUnicodeString _titles;
  ZEMListValZEMUnicodeString _helps;
  ZEMListValZEMUnicodeString _shortHelps;
  ZEMListValZEMUnicodeString _longHelps;
  ZEMListValZEMString _normalIcons;
  ZEMListValZEMString _focusedIcons;
  ZEMListValZEMString _pressedIcons;
};
