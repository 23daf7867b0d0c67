#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIAfrCommandHeaderArgument);

// A header that answers this interface hands the interface itself, as its
// pointer argument, to every command it starts.
class ExportedByZEMApplicationFrame ZEMIAfrCommandHeaderArgument : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIAfrCommandHeaderArgument);
};
