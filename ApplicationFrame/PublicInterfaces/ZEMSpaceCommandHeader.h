#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// A command of the 3D input device; state 1.
class ExportedByZEMApplicationFrame ZEMSpaceCommandHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMSpaceCommandHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument);
  ~ZEMSpaceCommandHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMSpaceCommandHeader(ZEMCommandHeader* source);
};
