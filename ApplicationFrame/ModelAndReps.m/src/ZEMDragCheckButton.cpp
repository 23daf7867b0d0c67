/*
 * A check button that can be recognised as a drag button: its user data points to an int of 1 that
 * it owns, and the static test accepts a live widget of either drag button class whose user data
 * still points to 1.
 */
#include "ZEMDragCheckButton.h"

#include "ZEMDragPushButton.h"

ZEMImplementClass(ZEMDragCheckButton, Component, ZEMDlgCheckButton, "ApplicationFrame");

ZEMDragCheckButton::ZEMDragCheckButton(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgCheckButton(parent, name, style | 0x80000000UL), _marker(new int(1)) {
  SetUserData(_marker);
}

ZEMDragCheckButton::~ZEMDragCheckButton() {
  // Cleared before the delete, so that the user data never points to freed memory.
  SetUserData(nullptr);
  delete _marker;
}

bool ZEMDragCheckButton::IsDragButton(const ZEMDialog* widget) {
  if (!widget || widget->IsDestroyed()) return false;
  if (!dynamic_cast<const ZEMDragCheckButton*>(widget) && !dynamic_cast<const ZEMDragPushButton*>(widget))
    return false;
  const int* marker = static_cast<const int*>(widget->GetUserData());
  return marker && *marker == 1;
}
