#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMSysWeakRef.h"
#include "ZEMVisDialog.h"

class ZEMCommandHeader;

// A button of a 3D viewer that starts one header's command. The header is
// followed through a weak reference.
class ExportedByZEMApplicationFrame ZEMVisCmd : public ZEMVisDialog {
  ZEMDeclareClass;

public:
  ZEMVisCmd(ZEMCommandHeader* header, ZEMVisDialog* dialog, int declare);
  ~ZEMVisCmd() override;

  // Binds the button to a header again.
  void RemindHeader(ZEMCommandHeader* header);
  ZEMCommandHeader* GetHeader() const { return _header.Get(); }
  void SetSensitivity(ZEMVisAvailability availability) { _sensitivity = availability; }
  ZEMVisAvailability GetSensitivity() const { return _sensitivity; }

private:
  ZEMWeakRef<ZEMCommandHeader> _header;
  ZEMVisAvailability _sensitivity = ZEMVisAvailable;
};
