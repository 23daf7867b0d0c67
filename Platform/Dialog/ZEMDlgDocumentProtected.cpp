/*
 * Writes the toolbar context straight into the document window's private fields, and resets the
 * docking of toolbars that are its direct children.
 */
#include "ZEMDlgDocumentProtected.h"

#include "ZEMDlgDocument.h"
#include "ZEMDlgToolBar.h"

void ZEMDlgDocumentProtected::ChangeToolBarContext(ZEMDlgDocument* window, const ZEMString& name,
                                                   ZEMDialog* const* toolbars, int count) {
  if (!window || (count > 0 && !toolbars)) return;
  window->_toolBarContext = name;
  // Copies the pointers without owning the toolbars; a zero or negative count empties the list and
  // never reads the array.
  window->_toolBarContextBars.assign(toolbars, toolbars + (count > 0 ? count : 0));
}

void ZEMDlgDocumentProtected::ResetIconBoxToolBars(ZEMDlgDocument* window) {
  if (!window) return;
  for (int i = 1; i <= window->GetChildCount(); ++i)
    if (auto* toolbar = dynamic_cast<ZEMDlgToolBar*>(window->GetChildFromChildNumber(i))) toolbar->ResetDockState();
}
