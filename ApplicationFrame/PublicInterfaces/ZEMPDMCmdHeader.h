#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// Product data management commands. Texts, icons and accelerators are sought under the resource file
// "ZEMPDMCmdHeader" first.
class ExportedByZEMApplicationFrame ZEMPDMCmdHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMPDMCmdHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                  void* argument, ZEMFrmState state);
  ~ZEMPDMCmdHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMPDMCmdHeader(ZEMCommandHeader* source);
};
