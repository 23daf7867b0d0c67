#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgPushButton.h"

// A push button that takes part in the drag and drop of commands, for other
// modules: style 0x80000000 and the drag-button marker (an int of value 1).
class ExportedByZEMApplicationFrame ZEMDragPushButton : public ZEMDlgPushButton {
  ZEMDeclareClass;

public:
  ZEMDragPushButton(ZEMDialog* parent, const ZEMString& name);
  ~ZEMDragPushButton() override;

private:
  int* _marker;
};
