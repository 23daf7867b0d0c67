#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

// A separator between controls of a window.
class ExportedByZEMDialog ZEMDlgSeparator : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgSeparator(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgSeparator() override;
};
