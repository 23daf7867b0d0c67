#pragma once
#include "ZEMDialogExport.h"
#include "ZEMString.h"

class ZEMDialog;
class ZEMDlgDocument;

// The document window operations reserved to the frame's own code.
class ExportedByZEMDialog ZEMDlgDocumentProtected {
public:
  // The window arranges the count toolbars given from now on under the
  // context name: each context keeps its own arrangement. A null window, or
  // toolbars missing while count is positive, is ignored.
  static void ChangeToolBarContext(ZEMDlgDocument* window, const ZEMString& name, ZEMDialog* const* toolbars,
                                   int count);
  // Every toolbar window of the window docks again where it was made to
  // (the dock bit of its style, else the top). A null window is ignored.
  static void ResetIconBoxToolBars(ZEMDlgDocument* window);
};
