#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// Opens the redo history of the current editor. Made unavailable; its texts are the
// frame header's.
class ExportedByZEMApplicationFrame ZEMRedoHistoryHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMRedoHistoryHeader(const ZEMString& identifier);
  ~ZEMRedoHistoryHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMRedoHistoryHeader(ZEMCommandHeader* source);
};
