#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// Undoes the last step of the current editor. Made unavailable; its texts are the
// frame header's.
class ExportedByZEMApplicationFrame ZEMUndoHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMUndoHeader(const ZEMString& identifier);
  ~ZEMUndoHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMUndoHeader(ZEMCommandHeader* source);
};
