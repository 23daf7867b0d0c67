/*
 * Shows a message box in two ways, both going through SetVisibility. DisplayBlocked waits for an
 * answer from the application, while a plain show records the box and leaves it up until its owner
 * acts. The _blocking flag tells the two apart.
 */
#include "ZEMDlgNotify.h"

#include "ZEMDlgNfyOKNotification.h"
#include "ZEMInteractiveApplication.h"

ZEMImplementClass(ZEMDlgNotify, Component, ZEMDlgWindow, Dialog);

ZEMDlgNotify::ZEMDlgNotify(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgWindow(parent, name, style) {
  SetVisibility(ZEMDlgHide);
}

ZEMDlgNotify::ZEMDlgNotify(ZEMInteractiveApplication* application, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgWindow(application, name, style) {
  SetVisibility(ZEMDlgHide);
}

ZEMDlgNotify::~ZEMDlgNotify() {
  if (_ok) _ok->Release();
}

int ZEMDlgNotify::DisplayBlocked(const ZEMUnicodeString& message, const ZEMUnicodeString& title) {
  SetText(message);
  SetTitle(title);
  return DisplayBlocked();
}

int ZEMDlgNotify::DisplayBlocked() {
  // Set before the box is shown, so that SetVisibility does not record it as an unblocked box as
  // well.
  _blocking = true;
  SetVisibility(ZEMDlgShow);
  _answer = ZEMInteractiveApplication::ShowMessageBox(GetName(), GetTitle(), _text, GetStyle());
  SetVisibility(ZEMDlgHide);
  _blocking = false;
  return _answer;
}

void ZEMDlgNotify::SetVisibility(unsigned long visibility) {
  const bool wasShown = GetVisibility() == ZEMDlgShow;
  ZEMDlgWindow::SetVisibility(visibility);
  // Only the change from hidden to shown records the box; showing it again while it is up adds
  // nothing.
  if (visibility == ZEMDlgShow && !wasShown && !_blocking)
    ZEMInteractiveApplication::RecordMessageBox(GetName(), GetTitle(), _text, GetStyle());
}

ZEMNotification* ZEMDlgNotify::GetNfyOKNotification() { return OwnNotification<ZEMDlgNfyOKNotification>(_ok); }

int ZEMDlgNotify::UserPressOK() {
  // A blocked box gets its answer through DisplayBlocked, so an OK press counts only for an
  // unblocked box on screen.
  if (_blocking || GetVisibility() != ZEMDlgShow) return 0;
  Notify(GetNfyOKNotification());
  return 1;
}
