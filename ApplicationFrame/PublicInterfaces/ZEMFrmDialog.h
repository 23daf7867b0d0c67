#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgDialog.h"

class ZEMCommand;

// The frame's dialog box base. Opened over the frame's main window (see
// l_ZEMApplicationFrame::GetMainWindow) while an editor with a command
// selector is current, the box hangs under that selector in the command
// tree, so that its notifications reach that editor; otherwise it stays
// under its dialog parent. The father chosen stays when the current editor
// changes. Like any widget, the box is destroyed with its dialog parent or
// with its father command, whichever goes first; its creator never releases
// it.
class ExportedByZEMApplicationFrame ZEMFrmDialog : public ZEMDlgDialog {
  ZEMDeclareClass;

public:
  ZEMFrmDialog(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style);
  ~ZEMFrmDialog() override;

  // The attachment above, shared by the frame's box bases. A box without a
  // dialog parent belongs to its creator and is never attached.
  static void AttachUnderCurrentEditor(ZEMCommand* box, ZEMDialog* parent);
};
