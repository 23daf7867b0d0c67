#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// File commands; the base of the work-button, recent-files and file-contents headers. Texts, icons and accelerators
// are sought under the resource file "ZEMFileHeader" first.
class ExportedByZEMApplicationFrame ZEMFileHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMFileHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                void* argument, ZEMFrmState state);
  ~ZEMFileHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMFileHeader(ZEMCommandHeader* source);
};
