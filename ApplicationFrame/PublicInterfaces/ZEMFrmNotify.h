#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgNotify.h"

// The frame's message box base: attached as ZEMFrmDialog is, under the
// current editor's command selector when opened over the main window.
class ExportedByZEMApplicationFrame ZEMFrmNotify : public ZEMDlgNotify {
  ZEMDeclareClass;

public:
  ZEMFrmNotify(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style);
  ~ZEMFrmNotify() override;
};
