#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCheckHeader.h"

// Whether traps select on the geometry; a check header with the trap headers'
// texts.
class ExportedByZEMApplicationFrame ZEMTrapOnGeometryHeader : public ZEMCheckHeader {
  ZEMDeclareClass;

public:
  explicit ZEMTrapOnGeometryHeader(const ZEMString& identifier);
  ~ZEMTrapOnGeometryHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  // Checked, the manager starts a trap (a double click locks it: the trap
  // then starts again each time it ends); unchecked, it unlocks and stops.
  void SetChecked() override;
  void SetUnChecked() override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMTrapOnGeometryHeader(ZEMCommandHeader* source);
};
