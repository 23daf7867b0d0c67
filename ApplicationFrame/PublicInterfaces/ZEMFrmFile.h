#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgFile.h"

// The frame's file box base: attached as ZEMFrmDialog is, under the current
// editor's command selector when opened over the main window.
class ExportedByZEMApplicationFrame ZEMFrmFile : public ZEMDlgFile {
  ZEMDeclareClass;

public:
  ZEMFrmFile(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style);
  ~ZEMFrmFile() override;
};
