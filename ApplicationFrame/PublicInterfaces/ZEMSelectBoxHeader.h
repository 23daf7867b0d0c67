#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMRadioHeader.h"

// The select box of seven items (select and the six traps) while a record
// is captured or replayed.
class ExportedByZEMApplicationFrame ZEMSelectBoxHeader : public ZEMRadioHeader {
  ZEMDeclareClass;

public:
  explicit ZEMSelectBoxHeader(const ZEMString& identifier);
  ~ZEMSelectBoxHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMSelectBoxHeader(ZEMCommandHeader* source);
};
