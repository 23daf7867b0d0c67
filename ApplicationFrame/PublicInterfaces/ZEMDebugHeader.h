#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// Debugging commands. Texts, icons and accelerators are sought under the resource file "ZEMDebugHeader" first.
class ExportedByZEMApplicationFrame ZEMDebugHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMDebugHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                 void* argument, ZEMFrmState state);
  ~ZEMDebugHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMDebugHeader(ZEMCommandHeader* source);
};
