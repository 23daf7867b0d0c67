#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

// A progress bar: a range and a position in it. The position is kept as
// given; what is shown is clamped to the range.
class ExportedByZEMDialog ZEMDlgProgress : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgProgress(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgProgress() override;

  void SetRange(int minimum, int maximum);
  void GetRange(int& minimum, int& maximum) const;
  void SetPos(int position);
  int GetPos() const { return _position; }

  // "range=<min>..<max> position=<p>".
  void DumpState(std::string& line) const override;

private:
  int _minimum = 0;
  int _maximum = 100;
  int _position = 0;
};
