#include "ZEMVisDialog.h"

#include "ZEM3DManipulator.h"
#include "ZEMCommandSelector.h"

ZEMImplementClass(ZEMVisDialog, Component, ZEMCommand, "ApplicationFrame");

ZEMVisDialog::ZEMVisDialog(ZEMVisDialog* parent)
    : ZEMCommand(ZEMCommandSelector::GetCommandSelectorInstance()), _parent(parent) {}

ZEMVisDialog::~ZEMVisDialog() {
  _rep = nullptr;
  _manipulator.Reset();
  _parent.Reset();
}

ZEM3DManipulator* ZEMVisDialog::GetManipulator() const { return _manipulator.Get(); }

void ZEMVisDialog::Clean() {
  _cleaned = 1;
  _parent.Reset();
  _rep = nullptr;
  _manipulator.Reset();
}

void ZEMVisDialog::NewChild(ZEMVisDialog*, int) {}

void ZEMVisDialog::RemoveChild(ZEMVisDialog*, int) {}

void ZEMVisDialog::ParentDestroyed() { _parent.Reset(); }

void ZEMVisDialog::RequestPosition(int*, int*) {}

void ZEMVisDialog::GetPixelFromOrigin(ZEMMathPoint& point, int& x, int& y) {
  if (ZEMVisDialog* parent = _parent.Get()) parent->GetPixelFromOrigin(point, x, y);
}

void ZEMVisDialog::GetOriginFromPixel(ZEMMathPoint& point, int x, int y, float depth) {
  if (ZEMVisDialog* parent = _parent.Get()) parent->GetOriginFromPixel(point, x, y, depth);
}

float ZEMVisDialog::GetPixelFromModelRatio(ZEMMathPoint& point) {
  ZEMVisDialog* parent = _parent.Get();
  return parent ? parent->GetPixelFromModelRatio(point) : 1.0f;
}

void ZEMVisDialog::SetPixelPosition(int, int) {}

void ZEMVisDialog::GetOrigin(ZEMMathPoint& point) { point = _origin; }

void ZEMVisDialog::GetPixelPosition(int& x, int& y) {
  x = _pixelX;
  y = _pixelY;
}

void ZEMVisDialog::Draw() {
  if (ZEMVisDialog* parent = _parent.Get()) parent->Draw();
}

unsigned int ZEMVisDialog::SetCursor(unsigned int cursor) {
  ZEMVisDialog* parent = _parent.Get();
  return parent ? parent->SetCursor(cursor) : 1;
}

ZEMVisVisibility ZEMVisDialog::GetVisibility() { return _visibility; }

ZEMVisVisibility ZEMVisDialog::RequestVisibilityFromChild(ZEMVisVisibility, ZEMVisDialog*, ZEM3DRep*) {
  return ZEMVisHidden;
}

void ZEMVisDialog::DeclareAction(ZEMVisDialog*, ZEMVisCmdAction) {}
