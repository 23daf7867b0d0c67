#pragma once
#include "ZEMDialogExport.h"
#include "ZEMDlgWindow.h"

// A file or folder choice box, hidden until shown. The headless toolkit
// keeps only the box itself.
class ExportedByZEMDialog ZEMDlgFile : public ZEMDlgWindow {
  ZEMDeclareClass;

public:
  ZEMDlgFile(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgFile() override;
};
