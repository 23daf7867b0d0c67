/*
 * A submenu that hands its parent, name and style unchanged to ZEMDlgSubMenu.
 */
#include "ZEMFrmSubMenu.h"

ZEMImplementClass(ZEMFrmSubMenu, Component, ZEMDlgSubMenu, "ApplicationFrame");

ZEMFrmSubMenu::ZEMFrmSubMenu(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style) : ZEMDlgSubMenu(parent, name, style) {}

ZEMFrmSubMenu::~ZEMFrmSubMenu() = default;
