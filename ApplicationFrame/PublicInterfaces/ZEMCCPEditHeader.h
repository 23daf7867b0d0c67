#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeaderWithCSO.h"

// Cut, copy, paste, link or delete of the selection (the mode); made
// unavailable until the selection says otherwise.
class ExportedByZEMApplicationFrame ZEMCCPEditHeader : public ZEMCommandHeaderWithCSO {
  ZEMDeclareClass;

public:
  enum CCP_MODE { Copy = 0, Cut = 1, Paste = 2, Link = 3, Delete = 4, PasteLike = 5 };
  ZEMCCPEditHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, CCP_MODE mode);
  ~ZEMCCPEditHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  CCP_MODE IsMode() const { return _mode; }

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMCCPEditHeader(ZEMCommandHeader* source);

private:
  CCP_MODE _mode = Copy;
};
