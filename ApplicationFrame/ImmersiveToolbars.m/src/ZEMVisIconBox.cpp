#include "ZEMVisIconBox.h"

ZEMImplementClass(ZEMVisIconBox, Component, ZEMVisDialog, "ApplicationFrame");

ZEMVisIconBox::ZEMVisIconBox(ZEMVisDialog* dialog, const ZEMString& name) : ZEMVisDialog(dialog) { SetName(name); }

ZEMVisIconBox::~ZEMVisIconBox() = default;

float ZEMVisIconBox::GetScale(int mode) {
  ZEMVisDialog* parent = GetParentElement();
  return parent ? parent->GetScale(mode) : 1.0f;
}
