#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgNotify.h"

// The help error box "NoDocNotify": the text of an error code (0 no
// documentation path, 1 no mapping file, 2 no page for the command, 3 the
// page did not open, 4 the page cannot be read; any other code an empty
// text). Shown at once on the frame's main window (no parent without a
// frame); OK or closing the window ends it. Its maker does not keep it.
class ExportedByZEMApplicationFrame ZEMHelpNotify : public ZEMDlgNotify {
  ZEMDeclareClass;

public:
  explicit ZEMHelpNotify(unsigned int code);
  ~ZEMHelpNotify() override;

  unsigned int GetCode() const { return _code; }
  // "ZEMHelpNotify" first, then the message box's own.
  ZEMString GetResourceFilename(int index) const override;
  // The text shown for code.
  static ZEMUnicodeString TextOf(unsigned int code);
  // The boxes that live, oldest first.
  static std::vector<ZEMHelpNotify*> GetShown();

private:
  void EndCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  unsigned int _code;
};
