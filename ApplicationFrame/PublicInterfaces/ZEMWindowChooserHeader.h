#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMCmdWindowChooserRep;
class ZEMFrmLayout;
class ZEMFrmWindow;

// The list of the document windows in the Start and Window menus; state 1.
// Its menu representation (ZEMCmdWindowChooserRep) is a separator and one
// check item per window, at most nine, then "More Windows ..." tenth; the
// auxiliary windows of all of them follow in a submenu built the same way. The
// header holds the entries' titles and mnemonics and rebuilds its
// representations when a window is made and when the menu manager asks.
// Starting it, and its toolbar representations, do nothing.
class ExportedByZEMApplicationFrame ZEMWindowChooserHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  static constexpr int Entries = 10;

  explicit ZEMWindowChooserHeader(const ZEMString& identifier);
  ~ZEMWindowChooserHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

  ZEMCmdRep* CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyMenuRep(ZEMCmdStarter* starter) override;
  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  ZEMCommand* StartCommand() override;

  // Titles again, then every representation again.
  void SetWindowList();
  // Every representation checks window's item.
  void UpdateWindowList(ZEMFrmWindow* window);

  // Entry 1 to 10: its title and mnemonic; empty and 0 otherwise.
  ZEMUnicodeString GetEntryTitle(int entry) const;
  char GetEntryMnemonic(int entry) const;
  // The same for the auxiliary windows' entries; entry 0 is their
  // submenu ("Secondary Window", or "AuxWindowSubMenu.Title").
  ZEMUnicodeString GetAuxEntryTitle(int entry) const;
  char GetAuxEntryMnemonic(int entry) const;

  // The layout the header follows: the one current when it was made, else
  // (a header made before the layout) the current one.
  ZEMFrmLayout* GetLayout();

  // The title and mnemonic of a "More Windows ..." item: the catalogue's
  // "MoreWindows.Title" and "MoreWindows.Mnemonic" when the title is not
  // empty, else "More Windows ..." and 'M'.
  static void GetMoreWindowsText(ZEMUnicodeString& title, char& mnemonic);

  // Whether a menu shows the header (it has a representation alive).
  bool ShowsAMenu() const;

  // Every window-list header alive: the global one and the editors' copies.
  static const std::vector<ZEMWindowChooserHeader*>& GetAll();

  void WindowCreatedCB(const char* event, void* publisher, ZEMNotification* notification, void* data, int cookie);

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMWindowChooserHeader(ZEMCommandHeader* source);

private:
  void FollowWindows();
  void BuildTitles();
  // A header no menu shows (each editor's list holds a copy) makes its
  // titles when they are next read, not at every opening and closing.
  void FreshTitles() const;

  std::vector<ZEMWeakRef<ZEMCmdWindowChooserRep>> _reps;
  ZEMUnicodeString _titles[Entries + 1];
  char _mnemonics[Entries + 1] = {};
  ZEMUnicodeString _auxTitles[Entries + 1];
  char _auxMnemonics[Entries + 1] = {};
  ZEMUnicodeString _auxSubMenuTitle;
  mutable bool _titlesStale = false;
  ZEMWeakRef<ZEMFrmLayout> _layout;
  // The layout the callbacks were put on; only compared.
  ZEMFrmLayout* _subscribedTo = nullptr;
};
