#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

class ZEMCommand;
class ZEMDialogState;

// A state command of another module went from one dialog state to another;
// the contextual options palette follows it. Nothing is held.
class ExportedByZEMApplicationFrame ZEMStateChangeNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMStateChangeNotification(ZEMCommand* parent, ZEMDialogState* origin, ZEMDialogState* final);
  ~ZEMStateChangeNotification() override;

  ZEMDialogState* GetOrigin() const { return _origin; }
  ZEMDialogState* GetFinal() const { return _final; }
  // The state command whose states these are.
  ZEMCommand* GetParent() const { return _parent; }

private:
  ZEMDialogState* _origin;
  ZEMDialogState* _final;
  ZEMCommand* _parent;
};
