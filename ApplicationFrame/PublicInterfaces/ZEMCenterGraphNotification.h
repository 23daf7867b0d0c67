#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"
#include "ZEMString.h"

// Sent on the current editor just before a center graph command starts:
// the set to centre the graph on, "OnHSO" (highlighted) or "OnPSO"
// (preselected).
class ExportedByZEMApplicationFrame ZEMCenterGraphNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMCenterGraphNotification(const ZEMString& type);
  ~ZEMCenterGraphNotification() override;

  const ZEMString& GetType() const { return _type; }

private:
  ZEMString _type;
};
