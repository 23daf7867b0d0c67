#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdAccess.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMCmdContainer;

// 0 a starter of the header of the entry's name, 1 a sub-menu container,
// 2 a starter whose command is the entry's name.
enum ZEMFrmItemType : int { ZEMFrmCommandItem = 0, ZEMFrmSubMenuItem = 1, ZEMFrmNamedStarterItem = 2 };

// One view entry of a document window: where it goes in the global menu
// bar (a container named by its menu, searched anywhere below the bar, and
// optionally a sub-menu there) and in a toolbar of the global workshop, and
// how it is made and taken out again. Everything it makes is dynamic (left
// out of saved configurations) and belongs to the access tree. A separator
// before the entry ("<name>Separator") goes only into a non-empty menu.
class ExportedByZEMApplicationFrame ZEMFrmWindowCommand {
public:
  ZEMFrmWindowCommand(const ZEMString& name, const ZEMUnicodeString& title, const ZEMString& menu,
                      const ZEMString& subMenu, int separator);
  ZEMFrmWindowCommand(const ZEMString& name, const ZEMUnicodeString& title, const ZEMString& menu,
                      ZEMFrmItemType type, int separator);
  ZEMFrmWindowCommand(const ZEMFrmWindowCommand& other) = default;
  ZEMFrmWindowCommand& operator=(const ZEMFrmWindowCommand& other) = default;
  virtual ~ZEMFrmWindowCommand();

  // Adds the menu entry (when in the menu) and the toolbar entry (when on
  // a toolbar), before the child named insertBefore, else at the end.
  void AddToMenu(const ZEMString* insertBefore = nullptr);
  void RemoveFromMenu();
  // On the toolbar named toolbar; inMenu 0: there only.
  void SetAsToolsBarItem(const ZEMString& toolbar, int inMenu);
  // Command entries only: 0 unavailable, 1 available, 2 selects the entry
  // in its menu; nothing without a header.
  void SetStatus(int status);

  ZEMString GetName() const { return _name; }
  const ZEMUnicodeString& GetTitle() const { return _title; }
  const ZEMString& GetMenuName() const { return _menu; }
  const ZEMString& GetSubMenuName() const { return _subMenu; }
  const ZEMString& GetToolbarName() const { return _toolbar; }
  int HasSeparator() const { return _separator; }
  int IsInToolbar() const { return _inToolbar; }
  int IsInMenu() const { return _inMenu; }
  ZEMFrmItemType GetItemType() const { return _type; }

  // The first starter (GetItem) or container (GetMenu) named name below
  // container: its direct children in order first, then inside each
  // child container in order. Null for a null container.
  static ZEMCmdAccess* GetItem(ZEMCmdContainer* container, const ZEMString& name);
  static ZEMCmdContainer* GetMenu(ZEMCmdContainer* container, const ZEMString& name);

private:
  void AddItemToMenu(const ZEMString* insertBefore);
  void AddItemToTBar(const ZEMString* insertBefore);
  void RemoveItemFromTBar();
  ZEMCmdAccess* CreateAs(ZEMFrmItemType type);
  ZEMCmdAccess* GetAccess(ZEMCmdContainer* container, const ZEMString& name, ZEMFrmItemType type) const;
  void SetSelect();
  ZEMCmdContainer* MenuContainer() const;

  ZEMString _name;
  ZEMUnicodeString _title;
  ZEMString _menu;
  ZEMString _subMenu;
  ZEMString _toolbar;
  int _separator = 0;
  int _inToolbar = 0;
  int _inMenu = 1;
  ZEMFrmItemType _type = ZEMFrmCommandItem;
  ZEMWeakRef<ZEMCmdAccess> _access;
};
