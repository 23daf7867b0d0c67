/*
 * Implements a widget that adds no state or behaviour to ZEMDialog.
 */
#include "ZEMDlgBarMenu.h"

ZEMImplementClass(ZEMDlgBarMenu, Component, ZEMDialog, Dialog);

ZEMDlgBarMenu::ZEMDlgBarMenu(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style) : ZEMDialog(parent, name, style) {}

ZEMDlgBarMenu::~ZEMDlgBarMenu() = default;
