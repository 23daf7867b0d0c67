#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmDialog.h"
#include "ZEMString.h"

class ZEMDlgFrame;

// The About box ("HelpAboutWindow") of the header "ZEMHelpAboutCommand":
// the logo, then in one column the copyright, the build level, the service
// pack and hot fix of the installed level, the legal lines of its
// resources (catalogue "ZEMHelpAboutCommand"), the application name with
// its trademark ending and up to three patent lines (catalogue named after
// the application). A current editor that answers ZEMIHelpAbout gives its
// product name and logo. OK and the close box end it.
class ExportedByZEMApplicationFrame ZEMHelpAboutCommand : public ZEMFrmDialog {
  ZEMDeclareClass;

public:
  explicit ZEMHelpAboutCommand(void* argument = nullptr);
  ~ZEMHelpAboutCommand() override;

  // Makes the objects of the box and fills them (needs a frame).
  void Build(const ZEMString& logo);

  // 0 "ZEMHelpAboutCommand", i > 0 the base's file i - 1.
  ZEMString GetResourceFilename(int index) const override;

private:
  void EndCB(ZEMCommand* from, ZEMNotification* notification, void* data);
};
