/*
 * Holds no state beyond ZEMDialog's; the constructor only forwards its arguments.
 */
#include "ZEMDlgSubMenu.h"

ZEMImplementClass(ZEMDlgSubMenu, Component, ZEMDialog, Dialog);

ZEMDlgSubMenu::ZEMDlgSubMenu(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style) : ZEMDialog(parent, name, style) {}

ZEMDlgSubMenu::~ZEMDlgSubMenu() = default;
