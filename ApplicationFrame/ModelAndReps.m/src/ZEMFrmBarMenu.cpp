/*
 * A menu bar that fixes its own name and style and leaves the rest to ZEMDlgBarMenu.
 */
#include "ZEMFrmBarMenu.h"

ZEMImplementClass(ZEMFrmBarMenu, Component, ZEMDlgBarMenu, "ApplicationFrame");

ZEMFrmBarMenu::ZEMFrmBarMenu(ZEMDialog* parent) : ZEMDlgBarMenu(parent, ZEMString("MenuBar"), 0x80000000UL) {}

ZEMFrmBarMenu::~ZEMFrmBarMenu() = default;
