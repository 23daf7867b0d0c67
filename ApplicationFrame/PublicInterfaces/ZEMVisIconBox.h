#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMString.h"
#include "ZEMVisDialog.h"

// An icon box inside a 3D navigation viewer's element, named after the
// container it shows.
class ExportedByZEMApplicationFrame ZEMVisIconBox : public ZEMVisDialog {
  ZEMDeclareClass;

public:
  ZEMVisIconBox(ZEMVisDialog* dialog, const ZEMString& name);
  ~ZEMVisIconBox() override;
};
