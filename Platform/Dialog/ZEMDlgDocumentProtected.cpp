#include "ZEMDlgDocumentProtected.h"

#include "ZEMDlgDocument.h"

void ZEMDlgDocumentProtected::ChangeToolBarContext(ZEMDlgDocument* window, const ZEMString& name,
                                                   ZEMDialog* const* toolbars, int count) {
  if (!window || (count > 0 && !toolbars)) return;
  window->_toolBarContext = name;
  window->_toolBarContextBars.assign(toolbars, toolbars + (count > 0 ? count : 0));
}
