#include "ZEMDlgWindow.h"

#include "ZEMDlgWindCloseNotification.h"
#include "ZEMInteractiveApplication.h"

ZEMImplementClass(ZEMDlgWindow, Component, ZEMDialog, Dialog);

ZEMDlgWindow::ZEMDlgWindow(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDialog(parent, name, style) {}

ZEMDlgWindow::ZEMDlgWindow(ZEMInteractiveApplication* application, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDialog(nullptr, name, style) {
  if (application) SetFather(application);
}

ZEMDlgWindow::~ZEMDlgWindow() {
  if (_close) _close->Release();
}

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
