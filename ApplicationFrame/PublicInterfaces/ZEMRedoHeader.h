#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// Redoes the last undone step of the current editor. Made unavailable; its texts are the
// frame header's.
class ExportedByZEMApplicationFrame ZEMRedoHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMRedoHeader(const ZEMString& identifier);
  ~ZEMRedoHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMRedoHeader(ZEMCommandHeader* source);
};
