#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// Print, album, capture and video commands. Texts, icons and accelerators are sought under the resource file
// "ZEMPrintPermanentHeader" first.
class ExportedByZEMApplicationFrame ZEMPrintPermanentHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMPrintPermanentHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                          void* argument, ZEMFrmState state);
  ~ZEMPrintPermanentHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMPrintPermanentHeader(ZEMCommandHeader* source);
};
