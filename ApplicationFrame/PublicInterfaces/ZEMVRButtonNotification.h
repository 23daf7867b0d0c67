#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"
#include "ZEMString.h"

// A button of a 3D input device was pressed: the identifier of the command
// header its map starts.
class ExportedByZEMApplicationFrame ZEMVRButtonNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMVRButtonNotification(const ZEMString& headerID);
  ~ZEMVRButtonNotification() override;

  const ZEMString& GetHeaderID() const { return _headerID; }

private:
  ZEMString _headerID;
};
