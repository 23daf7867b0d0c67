/*
 * Walks the window class's list of modal windows and stops at the first that is shown and not
 * destroyed.
 */
#include "ZEMDlgAModalWindowIsDisplayed.h"

#include "ZEMDlgConstants.h"
#include "ZEMDlgWindow.h"

bool ZEMDlgAModalWindowIsDisplayed() {
  for (const ZEMDlgWindow* window : ZEMDlgWindow::GetModalWindows())
    if (!window->IsDestroyed() && window->GetVisibility() == ZEMDlgShow) return true;
  return false;
}
