/*
 * A push button marked as the drag check button is, with user data pointing to an int of 1 that it
 * owns.
 */
#include "ZEMDragPushButton.h"

ZEMImplementClass(ZEMDragPushButton, Component, ZEMDlgPushButton, "ApplicationFrame");

ZEMDragPushButton::ZEMDragPushButton(ZEMDialog* parent, const ZEMString& name)
    : ZEMDlgPushButton(parent, name, 0x80000000UL), _marker(new int(1)) {
  SetUserData(_marker);
}

ZEMDragPushButton::~ZEMDragPushButton() {
  SetUserData(nullptr);
  delete _marker;
}
