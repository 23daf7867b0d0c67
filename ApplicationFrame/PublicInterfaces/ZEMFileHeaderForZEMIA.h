#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFileHeader.h"

// The document contents command; state 1.
class ExportedByZEMApplicationFrame ZEMFileHeaderForZEMIA : public ZEMFileHeader {
  ZEMDeclareClass;

public:
  ZEMFileHeaderForZEMIA(const ZEMString& identifier, const ZEMString& library, const ZEMString& className);
  ~ZEMFileHeaderForZEMIA() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMFileHeaderForZEMIA(ZEMCommandHeader* source);
};
