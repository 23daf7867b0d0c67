#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"
#include "ZEMString.h"

// The workshop chosen in the light workshop tree.
class ExportedByZEMApplicationFrame ZEMLtNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMLtNotification(const ZEMString& name);
  ZEMLtNotification(const ZEMLtNotification& other);
  ZEMLtNotification& operator=(const ZEMLtNotification& other);
  ~ZEMLtNotification() override;

  // A copy: changing it leaves the notification alone.
  ZEMString GetName() const { return _name; }

private:
  ZEMString _name;
};
