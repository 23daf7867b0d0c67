#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The select commands ("Select", "SelectRotate"); state 1. Started for an
// editor that is not the current one, the command comes from ZEMICmdSelect
// on the header (another module's); a select command is never the last
// command.
class ExportedByZEMApplicationFrame ZEMSelectArrowHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMSelectArrowHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument);
  ~ZEMSelectArrowHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  ZEMCommand* ExecuteCommand() override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMSelectArrowHeader(ZEMCommandHeader* source);
};
