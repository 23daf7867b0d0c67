/*
 * A command container that gives its palette a visual identity once its views are filled, and that
 * clones itself as its own class.
 */
#include "ZEMFrmPalette.h"

#include "ZEMPalette.h"

ZEMImplementClass(ZEMFrmPalette, Component, ZEMCmdContainer, "ApplicationFrame");

ZEMFrmPalette::ZEMFrmPalette(const ZEMString& name, Persistence persistence) : ZEMCmdContainer(name, persistence) {}

ZEMFrmPalette::ZEMFrmPalette(ZEMFrmPalette& source) : ZEMBaseUnknown(), ZEMCmdContainer(source) {}

ZEMFrmPalette::~ZEMFrmPalette() = default;

int ZEMFrmPalette::FillViews(ZEMDialog* parent) {
  // The base fills the views first; the palette is asked for afterwards and may still be null.
  const int filled = ZEMCmdContainer::FillViews(parent);
  if (ZEMPalette* palette = GetPalette()) palette->SetPaletteVisualIdentity();
  return filled;
}

ZEMCmdAccess* ZEMFrmPalette::Clone(int onlyThis, ZEMCmdAccess* into) {
  // A derived class can pass its own copy in into; a ZEMFrmPalette is made only when there is
  // none.
  if (!into) into = new ZEMFrmPalette(*this);
  return ZEMCmdContainer::Clone(onlyThis, into);
}
