#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgToolBar.h"
#include "ZEMSysWeakRef.h"

class ZEMPalette;

// The toolbar window of a palette; it knows its palette (not owned).
class ExportedByZEMApplicationFrame ZEMFrmToolBar : public ZEMDlgToolBar {
  ZEMDeclareClass;

public:
  ZEMFrmToolBar(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMFrmToolBar() override;

  void SetPalette(ZEMPalette* palette);
  // The palette, or null once it is gone.
  ZEMPalette* GetPalette() const;

private:
  ZEMWeakRef<ZEMPalette> _palette;
};
