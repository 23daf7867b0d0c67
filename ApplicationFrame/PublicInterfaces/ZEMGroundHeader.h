#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmCheckHeader.h"

// A frame check header whose copies take their state from the ground of the
// navigation viewer of the current window.
class ExportedByZEMApplicationFrame ZEMGroundHeader : public ZEMFrmCheckHeader {
  ZEMDeclareClass;

public:
  explicit ZEMGroundHeader(const ZEMString& identifier);
  ~ZEMGroundHeader() override;

  ZEMCommandHeader* Clone() override;

protected:
  explicit ZEMGroundHeader(ZEMGroundHeader* source);
};
