#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeaderWithEditor.h"

// The immersive examine or fly command; its texts are those of the frame's
// view commands.
class ExportedByZEMApplicationFrame ZEMCmdHdrExamineFly : public ZEMCommandHeaderWithEditor {
  ZEMDeclareClass;

public:
  ZEMCmdHdrExamineFly(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument,
                      ZEMFrmState state);
  ZEMCmdHdrExamineFly(const ZEMString& identifier, const ZEMString& className, const ZEMString& argument, ZEMFrmState state);
  ZEMCmdHdrExamineFly(const ZEMString& identifier, const ZEMString& library, ZEMFrmState state);
  ZEMCmdHdrExamineFly(const ZEMString& identifier, ZEMFrmState state);
  ~ZEMCmdHdrExamineFly() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMCmdHdrExamineFly(ZEMCommandHeader* source);
};
