#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// Opens the undo history of the current editor. Made unavailable; its texts are the
// frame header's.
class ExportedByZEMApplicationFrame ZEMUndoHistoryHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMUndoHistoryHeader(const ZEMString& identifier);
  ~ZEMUndoHistoryHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMUndoHistoryHeader(ZEMCommandHeader* source);
};
