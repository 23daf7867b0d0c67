#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgDialog.h"

// The frame's dialog box base. Opened over the main window it is meant to
// hang under the current editor's command selector, so that its
// notifications reach that editor; until the frame has a main window every
// box stays under its dialog parent.
class ExportedByZEMApplicationFrame ZEMFrmDialog : public ZEMDlgDialog {
  ZEMDeclareClass;

public:
  ZEMFrmDialog(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style);
  ~ZEMFrmDialog() override;
};
