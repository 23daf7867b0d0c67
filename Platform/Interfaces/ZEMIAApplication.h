#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMInterfacesExport.h"

ZEMDeclareIID(ExportedByZEMInterfaces, ZEMIAApplication);

// The application's automation interface, through which scripts reach the
// running application. The frame answers it when a module implements it on
// the frame; the automation object hands it to the macro integration.
class ExportedByZEMInterfaces ZEMIAApplication : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIAApplication);
};
using ZEMIAApplication_var = ZEMHandle<ZEMIAApplication>;
