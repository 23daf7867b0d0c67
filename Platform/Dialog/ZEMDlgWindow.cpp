/*
 * Records the state of a headless window and keeps two process-wide facts: the list of living
 * modal windows and the window last brought forward. The constructors and the destructor maintain
 * the list, and ToFront sets the front window. A close by the user only sends the close
 * notification here; UserClose itself neither hides nor destroys the window.
 */
#include "ZEMDlgWindow.h"

#include <algorithm>

#include "ZEMDlgAModalWindowIsDisplayed.h"
#include "ZEMDlgWindCloseNotification.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMSysWeakRef.h"

ZEMImplementClass(ZEMDlgWindow, Component, ZEMDialog, Dialog);

namespace {
std::vector<ZEMDlgWindow*>& ModalWindows() {
  static std::vector<ZEMDlgWindow*> windows;
  return windows;
}

// Weak, so being in front does not keep a window alive.
ZEMWeakRef<ZEMDlgWindow>& FrontWindow() {
  static ZEMWeakRef<ZEMDlgWindow> window;
  return window;
}
}  // namespace

ZEMDlgWindow::ZEMDlgWindow(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDialog(parent, name, style) {
  if (style & ZEMDlgWndModal) ModalWindows().push_back(this);
}

ZEMDlgWindow::ZEMDlgWindow(ZEMInteractiveApplication* application, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDialog(nullptr, name, style) {
  if (application) SetFather(application);
  if (style & ZEMDlgWndModal) ModalWindows().push_back(this);
}

ZEMDlgWindow::~ZEMDlgWindow() {
  // Erasing a window that was never modal does nothing, so no style check is needed; a modal one
  // left in the list would dangle.
  std::erase(ModalWindows(), this);
  if (_close) _close->Release();
}

const std::vector<ZEMDlgWindow*>& ZEMDlgWindow::GetModalWindows() { return ModalWindows(); }

void ZEMDlgWindow::ToFront() {
  SetVisibility(ZEMDlgShow);
  FrontWindow() = this;
  ++_frontRequests;
  Changed();
}

void ZEMDlgWindow::Minimize() {
  _minimized = 1;
  Changed();
}

void ZEMDlgWindow::Restore() {
  // Only leaving the minimized state calls Changed; Maximize does not call it, and ending that
  // state alone is just as silent.
  const bool changed = _minimized != 0;
  _maximized = 0;
  _minimized = 0;
  if (changed) Changed();
}

ZEMDlgWindow* ZEMDlgWindow::GetFrontWindow() { return FrontWindow().Get(); }

ZEMNotification* ZEMDlgWindow::GetWindCloseNotification() {
  return OwnNotification<ZEMDlgWindCloseNotification>(_close);
}

int ZEMDlgWindow::UserClose() {
  Notify(GetWindCloseNotification());
  return 1;
}

void ZEMDlgWindow::SetRectangle(int x, int y, int dx, int dy) {
  _x = x;
  _y = y;
  _dx = dx;
  _dy = dy;
}

void ZEMDlgWindow::GetRectangle(int& x, int& y, int& dx, int& dy) const {
  x = _x;
  y = _y;
  dx = _dx;
  dy = _dy;
}
