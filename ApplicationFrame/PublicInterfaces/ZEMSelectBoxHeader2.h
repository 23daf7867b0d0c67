#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The select box shown as an icon box of the select and trap headers; state 1.
class ExportedByZEMApplicationFrame ZEMSelectBoxHeader2 : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMSelectBoxHeader2(const ZEMString& identifier);
  ~ZEMSelectBoxHeader2() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMSelectBoxHeader2(ZEMCommandHeader* source);
};
