#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// Project management commands. Texts, icons and accelerators are sought under the resource file
// "ZEMPrjMngtCmdHeader" first.
class ExportedByZEMApplicationFrame ZEMPrjMngtCmdHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMPrjMngtCmdHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                      void* argument, ZEMFrmState state);
  ~ZEMPrjMngtCmdHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMPrjMngtCmdHeader(ZEMCommandHeader* source);
};
