#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// Opens the history of the global undo engine. Made unavailable; its texts are the
// frame header's.
class ExportedByZEMApplicationFrame ZEMUndoRedoHistoryHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMUndoRedoHistoryHeader(const ZEMString& identifier);
  ~ZEMUndoRedoHistoryHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMUndoRedoHistoryHeader(ZEMCommandHeader* source);
};
