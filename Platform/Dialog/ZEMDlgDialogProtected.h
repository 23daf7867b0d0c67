#pragma once
#include "ZEMDialogExport.h"

class ZEMDialog;
class ZEMDlgDialog;

// The dialog box operations reserved to the frame's own code.
class ExportedByZEMDialog ZEMDlgDialogProtected {
public:
  // The widget that shows the box's scene (its viewer), null for none: the
  // toolkit gives it the keyboard when the box is activated. Neither is
  // owned; a box or viewer gone forgets the pair.
  static void SetViewer(ZEMDlgDialog* dialog, ZEMDialog* viewer);
  static ZEMDialog* GetViewer(const ZEMDlgDialog* dialog);
};
