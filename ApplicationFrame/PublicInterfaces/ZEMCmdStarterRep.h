#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdRep.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdStarter;
class ZEMCommandHeader;

// The representation of a starter: the widget that starts one header's
// command. The header is followed through a weak reference.
class ExportedByZEMApplicationFrame ZEMCmdStarterRep : public ZEMCmdRep {
  ZEMDeclareClass;

public:
  ZEMCmdStarterRep(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header);
  ~ZEMCmdStarterRep() override;

  void SetHeader(ZEMCommandHeader* header);
  // The header, or null once it is gone.
  virtual ZEMCommandHeader* GetHeader();

private:
  ZEMWeakRef<ZEMCommandHeader> _header;
};
