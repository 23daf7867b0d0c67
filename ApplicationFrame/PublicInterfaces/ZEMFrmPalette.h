#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdContainer.h"

// A container shown in a palette of its own making (the contextual options
// palette is one): filling its views also gives the palette window the
// frame's look.
class ExportedByZEMApplicationFrame ZEMFrmPalette : public ZEMCmdContainer {
  ZEMDeclareClass;

public:
  ZEMFrmPalette(const ZEMString& name, Persistence persistence);
  // Node fields only, as a container copy (no children, menu or view).
  ZEMFrmPalette(ZEMFrmPalette& source);
  ~ZEMFrmPalette() override;

  // The container's FillViews, then SetPaletteVisualIdentity on the palette
  // when there is one; answers what the container answered.
  int FillViews(ZEMDialog* parent) override;

  // A clone stays a frame palette.
  ZEMCmdAccess* Clone(int onlyThis, ZEMCmdAccess* into) override;
};
