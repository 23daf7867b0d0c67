#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

// Style bits of a label: where its text stands in its cell (none: centred).
inline constexpr unsigned long ZEMDlgLabLeft = 0x80000;
inline constexpr unsigned long ZEMDlgLabRight = 0x100000;

// A text or icon that the user cannot act on.
class ExportedByZEMDialog ZEMDlgLabel : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgLabel(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgLabel() override;

  // "left" or "right" for a label of that style.
  void DumpState(std::string& line) const override;
};
