#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// Starts the command that repeats the last command, and stops it, without
// becoming the last command itself; state 1.
class ExportedByZEMApplicationFrame ZEMLastCommandHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMLastCommandHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument);
  ~ZEMLastCommandHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  ZEMCommand* StartCommand() override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMLastCommandHeader(ZEMCommandHeader* source);
};
