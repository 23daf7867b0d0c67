#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMSysWeakRef.h"

// The child command of an editor that holds its compass (one compass:
// indexes 0 and 1 share it). The compass is not held by reference.
class ExportedByZEMApplicationFrame ZEMFrmCompassCommand : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMFrmCompassCommand(ZEMCommand* father);
  // Forgets the compass without ending it.
  ~ZEMFrmCompassCommand() override;

  // Kept when index < 2 and none is held yet.
  void SetCompass(ZEMBaseUnknown* compass, int index);
  // The compass for index < 2, else null.
  ZEMBaseUnknown* GetCompass(int index) const;
  // Cancels a held compass that is a command, requests its delayed
  // destruction and forgets it.
  void DestroyCompass();

private:
  ZEMSysWeakRef _compass;
};
