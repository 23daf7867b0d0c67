#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

// An invisible container: the parent dialog of a group of windows, shown
// and hidden with them.
// MDI children below it stay in their document window's client area: hiding
// the decorator does not hide them.
class ExportedByZEMDialog ZEMDlgDecorator : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgDecorator(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgDecorator() override;
};
