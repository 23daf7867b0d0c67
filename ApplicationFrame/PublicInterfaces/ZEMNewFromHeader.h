#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// New-from commands. Texts, icons and accelerators are sought under the resource file "ZEMNewFromHeader" first.
class ExportedByZEMApplicationFrame ZEMNewFromHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMNewFromHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                   void* argument, ZEMFrmState state);
  ~ZEMNewFromHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMNewFromHeader(ZEMCommandHeader* source);
};
