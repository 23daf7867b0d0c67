#include "ZEMDlgDialog.h"

#include "ZEMDlgDiaOKNotification.h"

ZEMImplementClass(ZEMDlgDialog, Component, ZEMDlgWindow, Dialog);

ZEMDlgDialog::ZEMDlgDialog(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgWindow(parent, name, style) {
  SetVisibility(ZEMDlgHide);
}

ZEMDlgDialog::ZEMDlgDialog(ZEMInteractiveApplication* application, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgWindow(application, name, style) {
  SetVisibility(ZEMDlgHide);
}

ZEMDlgDialog::~ZEMDlgDialog() {
  if (_ok) _ok->Release();
}

ZEMNotification* ZEMDlgDialog::GetDiaOKNotification() { return OwnNotification<ZEMDlgDiaOKNotification>(_ok); }

void ZEMDlgDialog::SetAttachment(ZEMDialog* child, unsigned long sides) {
  if (!child || child->GetParent() != this) return;
  for (Attachment& a : _attachments)
    if (a.child.Get() == child) {
      a.sides = sides;
      return;
    }
  _attachments.push_back({child, sides});
}

unsigned long ZEMDlgDialog::GetAttachment(const ZEMDialog* child) const {
  if (!child || child->GetParent() != this) return 0;
  for (const Attachment& a : _attachments)
    if (a.child.Get() == child) return a.sides;
  return 0;
}

int ZEMDlgDialog::UserPressOK() {
  Notify(GetDiaOKNotification());
  return 1;
}

void ZEMDlgDialog::SetGridColumnResizable(int column, int resizable) {
  if (column < 0) return;
  if (static_cast<std::size_t>(column) >= _resizableColumns.size()) _resizableColumns.resize(column + 1, 0);
  _resizableColumns[column] = resizable ? 1 : 0;
  Changed();
}

int ZEMDlgDialog::IsGridColumnResizable(int column) const {
  return column >= 0 && static_cast<std::size_t>(column) < _resizableColumns.size() ? _resizableColumns[column] : 0;
}
