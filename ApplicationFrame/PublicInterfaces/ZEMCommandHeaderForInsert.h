#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The insertion headers ("Object", "OLEConvert").
class ExportedByZEMApplicationFrame ZEMCommandHeaderForInsert : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMCommandHeaderForInsert(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument,
                            ZEMFrmState state);
  ~ZEMCommandHeaderForInsert() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMCommandHeaderForInsert(ZEMCommandHeader* source);
};
