#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The menu of the favourite workbenches; state 1.
class ExportedByZEMApplicationFrame ZEMWorkbenchHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMWorkbenchHeader(const ZEMString& identifier);
  ~ZEMWorkbenchHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMWorkbenchHeader(ZEMCommandHeader* source);
};
