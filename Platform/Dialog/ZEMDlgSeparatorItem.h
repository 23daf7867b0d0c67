#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

// A separator line between menu items.
class ExportedByZEMDialog ZEMDlgSeparatorItem : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgSeparatorItem(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgSeparatorItem() override;
};
