#pragma once
#include "ZEMDialogExport.h"

class ZEMDialog;

// The widget operations reserved to the frame's own code.
class ExportedByZEMDialog ZEMDialogProtected {
public:
  // Destroys widget at once (ZEMDialog::Deletion); null is ignored.
  static void Deletion(ZEMDialog* widget);
};
