#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeaderWithCSO.h"

// Edits the selected object in place: library "ZEMApplicationFrame", command
// class "ZEMFrmActivateCommand", state 1.
class ExportedByZEMApplicationFrame ZEMFrmActivateHeader : public ZEMCommandHeaderWithCSO {
  ZEMDeclareClass;

public:
  explicit ZEMFrmActivateHeader(const ZEMString& identifier);
  ~ZEMFrmActivateHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMFrmActivateHeader(ZEMCommandHeader* source);
};
