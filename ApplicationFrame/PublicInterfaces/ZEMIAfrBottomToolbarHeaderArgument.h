#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMIAfrCommandHeaderArgument.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIAfrBottomToolbarHeaderArgument);

// The header argument of the headers of the bottom toolbar.
class ExportedByZEMApplicationFrame ZEMIAfrBottomToolbarHeaderArgument : public ZEMIAfrCommandHeaderArgument {
  ZEMDeclareInterface(ZEMIAfrBottomToolbarHeaderArgument);
};
