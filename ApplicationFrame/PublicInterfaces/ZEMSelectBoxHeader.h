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

  // The six trap headers ("TrapSelect" ... "TrapSelectNoInside") made
  // available or unavailable, as the viewer shown allows traps.
  void TrapSelectionBecomeAvailable();
  void TrapSelectionBecomeUnavailable();

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMSelectBoxHeader(ZEMCommandHeader* source);
};
