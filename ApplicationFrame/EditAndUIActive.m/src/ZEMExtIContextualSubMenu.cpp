/*
 * Holds a submenu and hands it out through GetContextualSubMenu. Init leaves _subMenu alone, so a
 * derived class has to fill it, and Clean gives up the one reference held.
 */
#include "ZEMExtIContextualSubMenu.h"

#include "ZEMCmdAccess.h"

ZEMImplementClass(ZEMExtIContextualSubMenu, Component, ZEMBaseUnknown, "ApplicationFrame");

ZEMExtIContextualSubMenu::ZEMExtIContextualSubMenu() = default;

ZEMExtIContextualSubMenu::~ZEMExtIContextualSubMenu() { Clean(); }

HRESULT ZEMExtIContextualSubMenu::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIContextualSubMenu>(this, iid, out)) return S_OK;
  return ZEMBaseUnknown::QueryInterface(iid, out);
}

ZEMCmdAccess* ZEMExtIContextualSubMenu::GetContextualSubMenu() { return _subMenu; }

void ZEMExtIContextualSubMenu::Init() {}

void ZEMExtIContextualSubMenu::Clean() {
  if (ZEMCmdAccess* menu = _subMenu) {
    // Emptied before the release, so a repeated Clean, such as the destructor's, does not release
    // twice.
    _subMenu = nullptr;
    menu->Release();
  }
}
