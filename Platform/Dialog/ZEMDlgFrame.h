#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

// A container grouping the controls of a window; its children take the
// cells of its grid (ZEMDialog::SetGridConstraints).
class ExportedByZEMDialog ZEMDlgFrame : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgFrame(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgFrame() override;
};
