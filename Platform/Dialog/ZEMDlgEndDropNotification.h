#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by the drag source when its drag was dropped; the effect is the one
// the target chose (1 copy, 2 move).
class ExportedByZEMDialog ZEMDlgEndDropNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgEndDropNotification() = default;

  int GetDropEffect() const { return _dropEffect; }
  void SetDropEffect(int effect) { _dropEffect = effect; }

private:
  int _dropEffect = 0;
};
