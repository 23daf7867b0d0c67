#include "ZEMDlgNotify.h"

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

ZEMDlgNotify::~ZEMDlgNotify() = default;

int ZEMDlgNotify::DisplayBlocked(const ZEMUnicodeString& message, const ZEMUnicodeString& title) {
  SetText(message);
  SetTitle(title);
  return DisplayBlocked();
}

int ZEMDlgNotify::DisplayBlocked() {
  SetVisibility(ZEMDlgShow);
  _answer = ZEMInteractiveApplication::ShowMessageBox(GetName(), GetTitle(), _text, GetStyle());
  SetVisibility(ZEMDlgHide);
  return _answer;
}
