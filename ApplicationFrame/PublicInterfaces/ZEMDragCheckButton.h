#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgCheckButton.h"

// The toolbar button of a command. It carries the command style bit and a
// user-data marker (an int of value 1) that tells the palettes' drag and
// drop code the widget may receive a dropped command.
class ExportedByZEMApplicationFrame ZEMDragCheckButton : public ZEMDlgCheckButton {
  ZEMDeclareClass;

public:
  // style is given 0x80000000 on top.
  ZEMDragCheckButton(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDragCheckButton() override;

  // True for a widget that carries the marker of a frame drag button.
  static bool IsDragButton(const ZEMDialog* widget);

private:
  int* _marker;
};
