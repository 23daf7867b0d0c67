#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The select commands ("Select", "SelectRotate"); state 1.
class ExportedByZEMApplicationFrame ZEMSelectArrowHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMSelectArrowHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument);
  ~ZEMSelectArrowHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMSelectArrowHeader(ZEMCommandHeader* source);
};
