#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

// A text or icon that the user cannot act on.
class ExportedByZEMDialog ZEMDlgLabel : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgLabel(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgLabel() override;
};
