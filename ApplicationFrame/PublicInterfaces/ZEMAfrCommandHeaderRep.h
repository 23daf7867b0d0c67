#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMSysWeakRef.h"

class ZEMDialog;

// The base of the widgets a module supplies for its dialog command header:
// a fatherless command that builds them in Build.
class ExportedByZEMApplicationFrame ZEMAfrCommandHeaderRep : public ZEMCommand {
  ZEMDeclareClass;

public:
  ZEMAfrCommandHeaderRep(const ZEMDialog* parent, const ZEMString& name);
  ~ZEMAfrCommandHeaderRep() override;

  virtual void Build() = 0;
  // 0 and the parent, or E_FAIL once the parent is gone.
  HRESULT GetDialogParent(const ZEMDialog** parent);

protected:
  const ZEMDialog* _parent;
  ZEMWeakRef<ZEMDialog> _parentRef;
};
