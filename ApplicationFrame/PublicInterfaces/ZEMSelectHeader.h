#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// Selection commands. Texts, icons and accelerators are sought under the resource file "ZEMSelectHeader" first.
class ExportedByZEMApplicationFrame ZEMSelectHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMSelectHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                  void* argument, ZEMFrmState state);
  ~ZEMSelectHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMSelectHeader(ZEMCommandHeader* source);
};
