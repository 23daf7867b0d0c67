#pragma once
#include "ZEMDialogExport.h"

class ZEMDlgToolBar;

// The toolbar operations reserved to the frame's own code. Null toolbars
// are ignored (IsActuallyVisible answers 0).
class ExportedByZEMDialog ZEMDlgToolBarProtected {
public:
  static void ForceVisibility(ZEMDlgToolBar* toolbar);
  static int IsActuallyVisible(const ZEMDlgToolBar* toolbar);
};
