#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeaderWithEditor.h"

// Window and view commands of the frame. Texts, icons and accelerators are sought under the resource file
// "ZEMFrmCmdHeader" first.
class ExportedByZEMApplicationFrame ZEMFrmCmdHeader : public ZEMCommandHeaderWithEditor {
  ZEMDeclareClass;

public:
  ZEMFrmCmdHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                  void* argument, ZEMFrmState state);
  ~ZEMFrmCmdHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMFrmCmdHeader(ZEMCommandHeader* source);
};
