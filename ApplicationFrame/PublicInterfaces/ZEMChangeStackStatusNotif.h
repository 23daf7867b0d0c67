#pragma once
#include <cstdint>

#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// The stack status of a per-editor engine: 0 nothing purgeable (or just
// emptied), 1 below the limit, 2 limit just reached, 3 reached again or
// passed, 4 limit 0.
// Sent by the undo engines; listeners subscribe on an engine under the class
// name and must not keep it.
class ExportedByZEMApplicationFrame ZEMChangeStackStatusNotif : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMChangeStackStatusNotif(int status = 0, unsigned char stepRemoved = 0, unsigned char stackFlushedWithoutSave = 0);
  ~ZEMChangeStackStatusNotif() override;
  static ZEMChangeStackStatusNotif* CreateItself();

  std::int32_t status;
  unsigned char stepRemoved;
  unsigned char stackFlushedWithoutSave;
};
