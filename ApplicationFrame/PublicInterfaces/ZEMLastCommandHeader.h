#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// Starts the command that repeats the last command; state 1.
class ExportedByZEMApplicationFrame ZEMLastCommandHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMLastCommandHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument);
  ~ZEMLastCommandHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMLastCommandHeader(ZEMCommandHeader* source);
};
