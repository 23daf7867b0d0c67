/*
 * Gives dialogs their default behaviour: coordinate conversion, drawing and cursor requests climb
 * the chain of parents until a class that handles them answers. _parent is looked up at each call,
 * and when it is gone the request does nothing or returns a neutral value. Derived classes also
 * find here the shared steps for loading a scaled image, placing it at _origin and building a drag
 * manipulator.
 */
#include "ZEMVisDialog.h"

#include <algorithm>

#include "ZEM3DCustomRep.h"
#include "ZEM3DImagePixelGP.h"
#include "ZEM3DManipulator.h"
#include "ZEMCommandSelector.h"
#include "ZEMManipulator.h"
#include "ZEMPixelImage.h"

ZEMImplementClass(ZEMVisDialog, Component, ZEMCommand, "ApplicationFrame");

ZEMVisDialog::ZEMVisDialog(ZEMVisDialog* parent)
    : ZEMCommand(ZEMCommandSelector::GetCommandSelectorInstance()), _parent(parent) {}

ZEMVisDialog::~ZEMVisDialog() {
  _rep = nullptr;
  _manipulator.Reset();
  _parent.Reset();
}

ZEM3DManipulator* ZEMVisDialog::GetManipulator() const { return _manipulator.Get(); }

// Only forgets the representation and the manipulator. A derived class that owns them has to
// destroy them before calling this, as ZEMVisIconBox does. _cleaned lets the overrides return at
// once on a second call.
void ZEMVisDialog::Clean() {
  _cleaned = 1;
  _parent.Reset();
  _rep = nullptr;
  _manipulator.Reset();
}

void ZEMVisDialog::NewChild(ZEMVisDialog*, int) {}

void ZEMVisDialog::RemoveChild(ZEMVisDialog*, int) {}

// Called by a parent that is being cleaned; from then on requests get the answers of a dialog
// without a parent.
void ZEMVisDialog::ParentDestroyed() { _parent.Reset(); }

void ZEMVisDialog::RequestPosition(int*, int*) {}

// Without a parent x and y keep the caller's values, so they should be set beforehand.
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

// A dialog that does not handle such requests refuses them, which leaves the child hidden.
ZEMVisVisibility ZEMVisDialog::RequestVisibilityFromChild(ZEMVisVisibility, ZEMVisDialog*, ZEM3DRep*) {
  return ZEMVisHidden;
}

void ZEMVisDialog::DeclareAction(ZEMVisDialog*, ZEMVisCmdAction) {}

// The caller owns the image returned and must release it. An empty path or an unreadable file
// gives nullptr, so callers have to do without the image.
ZEMPixelImage* ZEMVisDialog::ReadZoomedImage(const char* fileName) {
  const ZEMString path = ZEMGetImagePathName(ZEMString(fileName));
  ZEMPixelImage* read = path.IsEmpty() ? nullptr : ZEMPixelImage::CreateFromFile(path, 1);
  if (!read) return nullptr;
  ZEMPixelImage* image = read->CreateZoomedImage(GetScale(0), 1);
  // The zoomed image is a separate object, so the one read from the file is no longer needed.
  read->Release();
  image->ChangeFormat(ZEMPixelImageRGBA);
  image->SetTransparency(0);
  return image;
}

// _rep must be set by now, since the manipulator is built on it. The derived class undoes this in
// its own teardown: remove the callbacks, then delete the manipulator.
ZEM3DManipulator* ZEMVisDialog::MakeDragManipulator(ZEMCommandMethod begin, ZEMCommandMethod step,
                                                    ZEMCommandMethod end) {
  auto* manipulator = new ZEM3DManipulator(this, ZEMString("CmdTranslate"), _rep, 2);
  _manipulator = manipulator;
  void* one = reinterpret_cast<void*>(1);
  AddAnalyseNotificationCB(manipulator, ZEMManipulator::GetZEMBeginManipulate(), begin, one);
  AddAnalyseNotificationCB(manipulator, ZEMManipulator::GetZEMManipulate(), step, one);
  AddAnalyseNotificationCB(manipulator, ZEMManipulator::GetZEMEndManipulate(), end, one);
  return manipulator;
}

// Adds a new primitive at each call, so the caller has to remove and destroy the previous one
// first. Gives nullptr when there is no image or _rep is not a custom representation.
ZEM3DImagePixelGP* ZEMVisDialog::AddImageAtOrigin(ZEMPixelImage* image, int ox, int oy) {
  auto* rep = dynamic_cast<ZEM3DCustomRep*>(_rep);
  if (!rep || !image) return nullptr;
  const float at[3] = {static_cast<float>(_origin.GetX()), static_cast<float>(_origin.GetY()),
                       static_cast<float>(_origin.GetZ())};
  auto* gp = new ZEM3DImagePixelGP(at, image, ox, oy);
  gp->SetAlphaMode(1);
  rep->AddGP(gp, _attributes);
  int w = 0, h = 0;
  image->GetSize(w, h);
  // The offsets and the image size are in pixels, the sphere in model units. With a ratio of 0.5,
  // a 22 by 22 image gets a radius of 11 * 0.5 = 5.5, and an ox of 7 moves the centre by 3.5.
  const float r = GetPixelFromModelRatio(_origin);
  rep->SetBoundingElement(
      ZEM3DBoundingSphere(_origin + ZEMMathDirection(ox * r, oy * r, 0), static_cast<float>(std::max(w, h) / 2) * r));
  return gp;
}
