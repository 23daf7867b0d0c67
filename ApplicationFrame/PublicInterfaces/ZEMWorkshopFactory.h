#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"

class ZEMCmdWorkshop;

// The base of the workshop factories other modules derive; the frame makes
// none and calls neither operation.
class ExportedByZEMApplicationFrame ZEMWorkshopFactory : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  ZEMWorkshopFactory();
  ZEMWorkshopFactory(const ZEMWorkshopFactory& other);
  ~ZEMWorkshopFactory() override;

  // The name of the workshop it makes, and a new workshop (the caller's
  // reference).
  virtual const char* GetWorkshopName() = 0;
  virtual ZEMCmdWorkshop* CreateWorkshop() = 0;
};
