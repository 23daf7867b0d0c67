#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

// A box of buttons that shows one of them (a flyout). The selection is the
// 0-based position of the shown child, -1 when the box has no child at that
// position. A new box shows its first child.
class ExportedByZEMDialog ZEMDlgIconBox : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgIconBox(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgIconBox() override;

  // Selects the child at 0-based position (ignored outside the children);
  // with notify non-zero the select notification is sent.
  void SetSelect(int position, int notify);
  // Selects the first child named name (ignored when none is).
  void SetSelect(const ZEMString& name, int notify);
  int GetSelect() const;
  // The selected child, or null.
  ZEMDialog* GetSelectedChild() const { return GetChildFromChildNumber(GetSelect() + 1); }

  ZEMNotification* GetIconBoxSelectNotification();

  void DumpState(std::string& line) const override;

protected:
  int UserSelect(int position) override;

private:
  int _selected = 0;
  ZEMNotification* _select = nullptr;
};
