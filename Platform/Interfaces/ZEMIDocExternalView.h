#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMInterfacesExport.h"

ZEMDeclareIID(ExportedByZEMInterfaces, ZEMIDocExternalView);

// Marks an object shown from an external view of a document: the document
// is looked at, not owned, by the viewer that shows it.
class ExportedByZEMInterfaces ZEMIDocExternalView : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIDocExternalView);
};
using ZEMIDocExternalView_var = ZEMHandle<ZEMIDocExternalView>;
