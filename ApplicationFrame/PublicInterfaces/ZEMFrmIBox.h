#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgIconBox.h"

// The icon box (flyout) made for a container in a toolbar; recognised by its class.
class ExportedByZEMApplicationFrame ZEMFrmIBox : public ZEMDlgIconBox {
  ZEMDeclareClass;

public:
  ZEMFrmIBox(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMFrmIBox() override;
};
