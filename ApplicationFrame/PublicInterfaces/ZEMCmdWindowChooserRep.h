#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdStarterRep.h"
#include "ZEMSysWeakRef.h"

class ZEMDlgCheckItem;
class ZEMDlgSeparatorItem;
class ZEMDlgSubMenu;
class ZEMFrmAuxWindow;
class ZEMFrmLayout;
class ZEMFrmWindow;
class ZEMWindowChooserHeader;

// The window list where a "WindowList" starter stands in a menu: the
// separator "WindowChooserSep", then the check items "WindowChooser1" to
// "WindowChooser9", one per document window ("1 a.model"), and
// "WindowChooser10" ("More Windows ...") when there are more than nine.
// The current window's item is checked; beyond the ninth window, "More
// Windows ..." is. Choosing a window activates it after the menu's
// callback, through a ZEMFrmActivateWindowCmd; "More Windows ..." opens the
// window selector. When there are auxiliary windows, the separator
// "AuxWindowChooserSep" and the submenu "AuxWindowSubMenu" follow, with the
// items of the auxiliary windows of all the windows, built the same way
// ("More Windows ..." there is "WindowChooser11"). The windows are held
// weakly: a window gone is never activated.
class ExportedByZEMApplicationFrame ZEMCmdWindowChooserRep : public ZEMCmdStarterRep {
  ZEMDeclareClass;

public:
  ZEMCmdWindowChooserRep(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMWindowChooserHeader* header);
  ~ZEMCmdWindowChooserRep() override;

  ZEMCommandHeader* GetHeader() override;

  // The items again from the layout's windows.
  void Build();
  // Unchecks every item, then checks window's and its active auxiliary
  // window's (none for null).
  void SetCheck(ZEMFrmWindow* window);
  void DestroyItems();
  // The header is going.
  void ForgetHeader();

  // The items, in menu order.
  int GetItemCount() const;
  ZEMDlgCheckItem* GetItem(int entry) const;  // entry from 1
  int GetAuxItemCount() const;
  ZEMDlgCheckItem* GetAuxItem(int entry) const;  // entry from 1

  void WindowItemCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void AuxWindowItemCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void MoreWindowsCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void ItemDeletedCB(const char* event, void* publisher, ZEMNotification* notification, void* data, int cookie);

private:
  // The item of entry in the window list or (auxiliary) in the submenu.
  void MakeItem(int entry, bool auxiliary);

  ZEMWeakRef<ZEMDialog> _father;
  ZEMWeakRef<ZEMWindowChooserHeader> _header;
  ZEMWeakRef<ZEMDlgSeparatorItem> _separator;
  std::vector<ZEMWeakRef<ZEMDlgCheckItem>> _items;
  // The windows the numbered items were made for; the others, which "More
  // Windows ..." stands for, are only told apart (held weakly, each of the
  // many rebuilds would cost as much as there are windows).
  std::vector<ZEMWeakRef<ZEMFrmWindow>> _windows;
  std::vector<const ZEMFrmWindow*> _moreWindows;
  ZEMWeakRef<ZEMDlgSeparatorItem> _auxSeparator;
  ZEMWeakRef<ZEMDlgSubMenu> _auxSubMenu;
  std::vector<ZEMWeakRef<ZEMDlgCheckItem>> _auxItems;
  std::vector<ZEMWeakRef<ZEMFrmAuxWindow>> _auxWindows;
};
