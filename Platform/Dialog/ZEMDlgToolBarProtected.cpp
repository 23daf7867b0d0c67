/*
 * Forwards two toolbar operations to the toolbar itself; forcing visibility also skips a toolbar
 * already marked destroyed.
 */
#include "ZEMDlgToolBarProtected.h"

#include "ZEMDlgToolBar.h"

void ZEMDlgToolBarProtected::ForceVisibility(ZEMDlgToolBar* toolbar) {
  if (toolbar && !toolbar->IsDestroyed()) toolbar->ForceVisibility();
}

int ZEMDlgToolBarProtected::IsActuallyVisible(const ZEMDlgToolBar* toolbar) {
  return toolbar ? toolbar->IsActuallyVisible() : 0;
}
