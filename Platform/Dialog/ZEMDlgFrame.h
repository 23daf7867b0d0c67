#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

// A container grouping the controls of a window.
class ExportedByZEMDialog ZEMDlgFrame : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgFrame(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgFrame() override;

  // Its cell in the grid of its parent frame; -1 until placed.
  void SetGridConstraints(int row, int column) {
    _row = row;
    _column = column;
  }
  int GetGridRow() const { return _row; }
  int GetGridColumn() const { return _column; }

private:
  int _row = -1;
  int _column = -1;
};
