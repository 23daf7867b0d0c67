#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The dump of the frame to a declarative file. Texts, icons and accelerators are sought under the resource file
// "ZEMAfrDumpToDeclarativeHdr" first.
class ExportedByZEMApplicationFrame ZEMAfrDumpToDeclarativeHdr : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMAfrDumpToDeclarativeHdr(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                             void* argument, ZEMFrmState state);
  ~ZEMAfrDumpToDeclarativeHdr() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMAfrDumpToDeclarativeHdr(ZEMCommandHeader* source);
};
